#pragma once

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Window.h"
#include "platform/time/FrameStats.h"
#include "platform/ui/EventSystem.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _SDL_GameController;
union SDL_Event;

namespace platform::sdl {

// What the desktop drives: the scene it draws and the game's frame, pause and quit
// hooks. The backend knows nothing else of the game.
struct DesktopHooks {
    Scene* scene = nullptr;
    Input* input = nullptr;
    Audio* audio = nullptr;
    std::function<void(float dt)> frame;
    std::function<void(bool paused)> pause;
    std::function<void()> quit;
};

struct DesktopSettings {
    Window::Settings window;
    bool mute = false;
    int samples = 4;
    // Screenshot run: `frames` fixed steps of 1/60 s with no real time, then one
    // drawn frame written to `screenshot`. `walk` holds movement axes; the run is
    // split into equal parts, one per entry.
    std::string screenshot;
    long frames = 0;
    std::vector<Vector2> walk;
    // Taps during a screenshot run: the widget named (or the path of names) is
    // pressed as a finger would, before the given frame (0 = the first).
    struct Press {
        long frame = 0;
        std::string widget;
    };
    std::vector<Press> presses;
    // At exit, print how the simulation steps and drawn frames were spread (p50,
    // p99, max). While it is on, each drawn frame waits for the GPU to finish, so
    // its time is the whole drawing, not just handing the work over.
    bool frameStats = false;
    // A start-up timing run: the process ends the moment its first frame is on
    // screen, without the orderly close (no save at quit, no teardown), so that
    // timing the whole process from outside times the start-up alone.
    bool quitAfterFirstFrame = false;
    // When the program started: the first frame shown logs how long it took.
    std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

// The desktop game: the window, the fixed-step loop with one drawn frame per
// pass, keyboard, mouse, touch and gamepad input (widgets first, then the
// joystick), the audio device and gamepad rumble, pause on focus loss or
// minimising, and the quit hook on close. F3 shows or hides a graph of the last
// frames' times.
class DesktopApp {
public:
    DesktopApp(DesktopHooks hooks, DesktopSettings settings);
    // The game comes later, with Run(hooks): a program can open the window (Open)
    // while its game is still being built.
    explicit DesktopApp(DesktopSettings settings);
    ~DesktopApp();

    // SDL, the window and GL; Run does it when nobody did. False when the window or
    // GL cannot be had (with the reason on stderr).
    bool Open();
    // 0 when the game ran and closed normally; 1 when the window, GL or the
    // screenshot failed (with the reason on stderr).
    int Run();
    int Run(DesktopHooks hooks);

    ui::EventSystem& Events() { return *events; }

private:
    void Attach(DesktopHooks hooks);
    bool Start();
    void Stop();
    int RunScreenshot();
    void RunInteractive();
    void HandleEvent(const SDL_Event& event, bool& running);
    void FeedPointer(PointerEvent::Kind kind, int id, Vector2 pixels);
    void UpdateScreen();
    void UpdateAxes();
    void EnsureJoystick();
    void SetPaused(bool paused);
    void Step(float dt);
    void Draw();
    void LogFirstFrame();

    DesktopHooks hooks;
    DesktopSettings settings;
    Window window;
    Renderer renderer;
    AudioDevice audioDevice;
    std::optional<ui::EventSystem> events;  // with the game's hooks
    NodeRef fallbackControls;
    _SDL_GameController* gamepad = nullptr;
    FrameStats frameStats;
    double stepsMs = 0.0;  // simulation since the last drawn frame
    bool showGraph = false;
    bool mouseDown = false;
    bool paused = false;
    bool firstFrameShown = false;
    std::chrono::steady_clock::time_point startAt, readyAt;
    bool sdlStarted = false;
    bool opened = false;
};

}  // namespace platform::sdl
