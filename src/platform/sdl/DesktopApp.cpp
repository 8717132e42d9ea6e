/*
 * Runs the game on a desktop: Run attaches the hooks, Start opens the window, renderer and audio,
 * and then either a real-time loop or a scripted screenshot run drives the game. In the loop, each
 * pass turns SDL events into pointer events, sets the movement axes, runs the fixed steps that are
 * due and draws one frame. Step and Draw share stepsMs, which gathers simulation time until a
 * frame is drawn. Stop undoes the start-up and runs both at the end of Run and from the
 * destructor.
 */
#include "platform/sdl/DesktopApp.h"

#include "platform/ui/WidgetPress.h"

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/sdl/Screenshot.h"
#include "platform/time/Clock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

#include "platform/sdl/FrameGraph.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform::sdl {

namespace {
constexpr float Step60 = 1.0f / 60.0f;
// Share of the stick's full travel that is ignored, so a stick that does not rest exactly at its
// centre causes no walking.
constexpr float StickDeadZone = 0.2f;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

DesktopApp::DesktopApp(DesktopSettings s) : settings(std::move(s)) {}

DesktopApp::DesktopApp(DesktopHooks h, DesktopSettings s) : settings(std::move(s)) { Attach(std::move(h)); }

DesktopApp::~DesktopApp() { Stop(); }

// The scene and input pointers are dereferenced here, so both must be set. Until this has run,
// events is empty and Run() returns 1 without starting.
void DesktopApp::Attach(DesktopHooks h) {
    hooks = std::move(h);
    events.emplace(*hooks.scene, *hooks.input);
}

// Calling it again after a success does nothing, so a program may open the window early and Start
// can still call it unconditionally.
bool DesktopApp::Open() {
    if (opened) return true;
    startAt = std::chrono::steady_clock::now();
    std::string error;
    Renderer::Settings rs;
    rs.samples = settings.samples;
    // The glyphs are baked while SDL, the window and GL come up.
    if (!renderer.Prepare(rs, error)) {
        std::fprintf(stderr, "tamerlands: renderer: %s\n", error.c_str());
        return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as touches, not as a fake mouse
    // Keeps SDL from asking an X11 window manager to switch off compositing for this window. Like
    // the hint above, it is set before SDL starts and the window is created.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tamerlands: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    // Set as soon as SDL is up rather than at the end, so that Stop also cleans up when a later
    // part of Open fails.
    sdlStarted = true;
    // A missing gamepad subsystem is only logged; the game can still be played with keyboard,
    // mouse or touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Info("Desktop: no gamepad support ({})", SDL_GetError());

    if (!window.Open(settings.window, error)) {
        std::fprintf(stderr, "tamerlands: %s\n", error.c_str());
        return false;
    }
    // A software rasteriser halves its frame rate with multisampling; a screenshot
    // is one frame and keeps its smooth edges.
    std::string gl = window.Describe();
    // Mesa's software rasterisers are recognised by their names in the window's GL description,
    // which exists only once the window is open.
    bool software = gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos;
    if (software && settings.screenshot.empty()) rs.samples = 0;
    if (!renderer.Init(rs, error)) {
        std::fprintf(stderr, "tamerlands: renderer: %s\n", error.c_str());
        return false;
    }
    Log::Info("Desktop: {}", gl);
    readyAt = std::chrono::steady_clock::now();
    opened = true;
    return true;
}

// Needs the hooks attached, since it uses the game's audio, input and scene. The result of opening
// the sound device is ignored on purpose: without one the game runs silently.
bool DesktopApp::Start() {
    if (!Open()) return false;
    if (!settings.mute && settings.screenshot.empty()) audioDevice.Open(*hooks.audio);
    // The game's Audio object keeps this callback, which captures this app, so Stop has to clear
    // it. The rumble runs for 180 ms with the high-frequency motor stronger than the low one, and
    // does nothing without a gamepad.
    hooks.audio->onVibrate = [this] {
        if (gamepad) SDL_GameControllerRumble(gamepad, 0x6000, 0xC000, 180);
    };
    renderer.overlay = [this](FillRenderer& over, Vector2 size) {
        if (showGraph) FrameGraph::Add(frameStats, over, size);
    };
    UpdateScreen();
    EnsureJoystick();
    return true;
}

// The order matters. The audio device closes first so that its thread stops reading the game's
// Audio, the renderer shuts down while the window's GL context still exists, and SDL itself quits
// last. A second call returns at once because sdlStarted is cleared.
void DesktopApp::Stop() {
    if (!sdlStarted) return;
    if (hooks.audio) hooks.audio->onVibrate = nullptr;
    audioDevice.Close();
    renderer.Shutdown();
    if (gamepad) SDL_GameControllerClose(gamepad);
    gamepad = nullptr;
    window.Close();
    SDL_Quit();
    sdlStarted = false;
    opened = false;
}

// Uses the drawable size in pixels, the same unit in which pointer positions are fed to the event
// system.
void DesktopApp::UpdateScreen() {
    Vector2 size = window.DrawableSize();
    hooks.input->SetScreenSize(size);
    // A desktop window has no notch: the whole drawable is safe.
    hooks.input->SetSafeArea({0, 0, size.x, size.y});
    events->Invalidate();
}

// Runs at start and after each step, so the fallback gives way as soon as the game adds a joystick
// and comes back if the game's own one disappears.
void DesktopApp::EnsureJoystick() {
    // The game's interface brings its own joystick node; until it does, the desktop
    // puts one in so the avatar can be walked with the mouse or a finger.
    std::vector<ui::Joystick*> sticks;
    hooks.scene->Root().GetComponentsInChildren<ui::Joystick>(sticks, true);
    Node* ours = fallbackControls.Get();
    bool gameHasOne = false;
    for (ui::Joystick* stick : sticks) {
        // A stick counts as the game's unless it sits below the fallback node; with no fallback
        // present, any stick found is the game's.
        if (ours == nullptr || !stick->GetNode().IsDescendantOf(ours)) gameHasOne = true;
    }
    if (gameHasOne) {
        if (ours) hooks.scene->Destroy(ours);
        return;
    }
    if (ours) return;
    Node* controls = hooks.scene->CreateNode("DesktopControls");
    auto& canvas = controls->AddComponent<ui::Canvas>();
    canvas.sortOrder = -100;  // under every screen of the game
    Node* stick = controls->CreateChild("JoyStick");
    auto& zone = stick->AddComponent<ui::RectTransform>();
    // The touch zone spans the full width and 60% of the height, and the zero sizeDelta adds
    // nothing beyond the anchors.
    zone.SetAnchors({0, 0}, {1, 0.6f});
    zone.sizeDelta = {0, 0};
    stick->AddComponent<ui::Joystick>();
    fallbackControls = controls;
}

void DesktopApp::FeedPointer(PointerEvent::Kind kind, int id, Vector2 pixels) {
    events->Feed({kind, id, pixels});
}

// Calls the pause hook only when the state changes. Minimising a window can report both a lost
// focus and a minimise, and the game should hear of it once.
void DesktopApp::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    if (hooks.pause) hooks.pause(value);
}

// Converts every position to drawable pixels before feeding it. SDL gives the mouse in window
// points, so x = 100 at 2 pixels per point becomes 200.
void DesktopApp::HandleEvent(const SDL_Event& e, bool& running) {
    Vector2 ppp = window.PixelsPerPoint();
    Vector2 size = window.DrawableSize();
    switch (e.type) {
    case SDL_QUIT:
        running = false;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        // Key repeats are skipped, otherwise holding F3 would make the graph flicker on and off.
        if (e.key.keysym.scancode == SDL_SCANCODE_F3 && !e.key.repeat) showGraph = !showGraph;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown = true;
        FeedPointer(PointerEvent::Kind::Down, 0, {e.button.x * ppp.x, e.button.y * ppp.y});
        break;
    case SDL_MOUSEMOTION:
        // Motion is passed on only during a left-button drag; plain hovering feeds nothing.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
        FeedPointer(PointerEvent::Kind::Move, 0, {e.motion.x * ppp.x, e.motion.y * ppp.y});
        break;
    case SDL_MOUSEBUTTONUP:
        // A release without a press seen here is dropped, so each mouse Up follows a Down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
        mouseDown = false;
        FeedPointer(PointerEvent::Kind::Up, 0, {e.button.x * ppp.x, e.button.y * ppp.y});
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // The cursor position is asked for separately, and the scroll amount is negated when the
        // system reports a flipped direction, so that a given sign always means the same
        // direction.
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        events->FeedWheel({x * ppp.x, y * ppp.y}, {e.wheel.x * flip, e.wheel.y * flip});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                    : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                             : PointerEvent::Kind::Move;
        // Pointer 0 is the mouse, so fingers get 1 to 65536 from the low 16 bits of SDL's id. A
        // finger keeps its number from down to up.
        int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
        // SDL gives finger positions as fractions of the window: 0.5 on a drawable 1920 pixels
        // wide is 960.
        FeedPointer(kind, id, {e.tfinger.x * size.x, e.tfinger.y * size.y});
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        if (gamepad == nullptr) {
            // When a device is added, the event carries a device index; when one is removed, it
            // carries an instance id. That is why the removal case compares against the open pad's
            // instance id.
            gamepad = SDL_GameControllerOpen(e.cdevice.which);
            if (gamepad) Log::Info("Desktop: gamepad {}", SDL_GameControllerName(gamepad));
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (gamepad && e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad))) {
            SDL_GameControllerClose(gamepad);
            gamepad = nullptr;
        }
        break;
    default:
        break;
    }
}

// A held on-screen joystick wins outright. Otherwise keyboard, gamepad stick and D-pad are added
// together, so opposite directions cancel out.
void DesktopApp::UpdateAxes() {
    if (ui::Joystick* stick = events->ActiveJoystick(); stick && stick->Held()) {
        hooks.input->SetAxes(stick->Value());
        return;
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    Vector2 axes;
    axes.x = static_cast<float>((keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT]) -
                                (keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT]));
    axes.y = static_cast<float>((keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP]) -
                                (keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN]));
    if (gamepad) {
        // SDL's vertical stick axis grows downwards, while the game's y axis grows upwards as with
        // the W key, hence the minus sign.
        Vector2 stick{SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f,
                      -SDL_GameControllerGetAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f};
        float m = stick.Magnitude();
        // Dividing by m keeps the direction and replaces the length. A push of 0.6 gives (0.6 -
        // 0.2) / 0.8 = 0.5, and a full push stays 1. It also means m is never zero in the
        // division.
        if (m > StickDeadZone) {
            // Rescale past the dead zone so a gentle push still walks slowly.
            axes += stick * ((m - StickDeadZone) / (1.0f - StickDeadZone) / m);
        }
        axes.x += static_cast<float>(SDL_GameControllerGetButton(gamepad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                                     SDL_GameControllerGetButton(gamepad, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
        axes.y += static_cast<float>(SDL_GameControllerGetButton(gamepad, SDL_CONTROLLER_BUTTON_DPAD_UP) -
                                     SDL_GameControllerGetButton(gamepad, SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    }
    hooks.input->SetAxes(axes);  // clamps to the unit circle
}

// Runs one simulation step through the frame hook. The hook works under the audio lock, so a long
// step also holds up the mixer.
void DesktopApp::Step(float dt) {
    const auto start = std::chrono::steady_clock::now();
    // The mixer must not read a source the game is changing.
    audioDevice.Lock();
    hooks.frame(dt);
    audioDevice.Unlock();
    EnsureJoystick();
    const double ms = MillisecondsSince(start);
    frameStats.AddStep(ms);
    // Several steps may run before one draw, so their times are summed here and Draw reports and
    // resets the total.
    stepsMs += ms;
}

void DesktopApp::Draw() {
    const auto start = std::chrono::steady_clock::now();
    renderer.Render(*hooks.scene, window.DrawableSize());
    // Without waiting, the time would be only the handing over of the work.
    if (settings.frameStats || showGraph) glFinish();
    frameStats.AddDrawn(stepsMs, MillisecondsSince(start));
    stepsMs = 0.0;
}

void DesktopApp::LogFirstFrame() {
    firstFrameShown = true;
    using Ms = std::chrono::duration<double, std::milli>;
    const auto now = std::chrono::steady_clock::now();
    // Where the time went: the program before the window (the game's own set-up),
    // the window and GL, and the first frame itself.
    Log::Info("Desktop: first frame {:.0f} ms after launch (window asked for at {:.0f} ms, GL ready at {:.0f} ms)",
              Ms(now - settings.launched).count(), Ms(startAt - settings.launched).count(),
              Ms(readyAt - settings.launched).count());
}

// Plays a fixed number of steps without waiting for real time, then draws once. With zero frames
// the loop is skipped, so the division by settings.frames is not reached.
int DesktopApp::RunScreenshot() {
    for (long frame = 0; frame < settings.frames; ++frame) {
        SDL_Event e;
        bool running = true;
        while (SDL_PollEvent(&e)) {
            // Nobody is at the window: only size changes matter.
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
        }
        (void)running;
        if (!settings.walk.empty()) {
            // Splits the run evenly among the walk entries: with 100 frames and 4 entries, frames
            // 0 to 24 use entry 0 and frame 25 gives 25 * 4 / 100 = 1.
            size_t part = static_cast<size_t>(frame * static_cast<long>(settings.walk.size()) / settings.frames);
            hooks.input->SetAxes(settings.walk[std::min(part, settings.walk.size() - 1)]);
        }
        // Presses are applied before the step of their frame, so that step already sees them. One
        // that fails is reported on stderr, but the run goes on and the exit code is unaffected.
        for (const auto& press : settings.presses) {
            if (press.frame != frame) continue;
            auto result = ui::PressWidget(*hooks.scene, press.widget);
            if (result != ui::PressResult::Pressed) {
                std::fprintf(stderr, "tamerlands: frame %ld: %s\n", frame, ui::Describe(result, press.widget).c_str());
            }
        }
        Step(Step60);
    }
    Draw();
    LogFirstFrame();
    int width = 0, height = 0;
    std::vector<uint8_t> pixels = renderer.ReadPixels(width, height);
    std::string error;
    if (!WritePng(settings.screenshot, pixels, width, height, error)) {
        std::fprintf(stderr, "tamerlands: screenshot: %s\n", error.c_str());
        return 1;
    }
    std::printf("tamerlands: wrote %s (%dx%d) after %ld frames\n", settings.screenshot.c_str(), width, height,
                settings.frames);
    return 0;
}

// Real time decides how many fixed steps run in a pass, possibly none, but a frame is drawn either
// way unless the window is minimised.
void DesktopApp::RunInteractive() {
    FixedStepDriver driver(Step60, 8);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e, running);
        // Leaves before another step or draw once a quit event has arrived.
        if (!running) break;
        UpdateAxes();

        Uint64 now = SDL_GetPerformanceCounter();
        float real = static_cast<float>((now - last) / frequency);
        last = now;
        int steps = driver.Accumulate(real);
        // While paused the game still gets its frames (its clock stands still), so
        // tweens on real time and the pause screen keep running.
        for (int i = 0; i < steps; ++i) Step(driver.Step());

        // Checked after the steps, so a minimised game keeps ticking and only drawing and swapping
        // are skipped.
        Uint32 flags = SDL_GetWindowFlags(window.Handle());
        if (flags & SDL_WINDOW_MINIMIZED) {
            SDL_Delay(50);  // nothing to see; do not spin
            continue;
        }
        Draw();
        window.Swap();
        if (!firstFrameShown) {
            LogFirstFrame();
            if (settings.quitAfterFirstFrame) {
                // _Exit runs no destructors and need not flush stdio, so the output is flushed by
                // hand first.
                std::fflush(nullptr);
                std::_Exit(0);
            }
        }
        // No step was due, so give the processor a moment instead of drawing the same state at
        // full speed.
        if (steps == 0) SDL_Delay(1);
    }
}

int DesktopApp::Run(DesktopHooks h) {
    Attach(std::move(h));
    return Run();
}

// When starting fails, the quit hook is not called, because the game never ran.
int DesktopApp::Run() {
    if (!events || !Start()) {
        Stop();
        return 1;
    }
    int result = 0;
    if (!settings.screenshot.empty()) {
        result = RunScreenshot();
    } else {
        RunInteractive();
    }
    // The game's quit hook runs before Stop, while the window, renderer and audio device are still
    // up.
    if (hooks.quit) hooks.quit();
    Stop();
    if (settings.frameStats) std::fputs(frameStats.Report().c_str(), stdout);
    return result;
}

}  // namespace platform::sdl
