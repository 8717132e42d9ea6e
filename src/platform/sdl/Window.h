#pragma once

#include "platform/math/Vector2.h"

#include <string>

struct SDL_Window;

namespace platform::sdl {

// The SDL window with its OpenGL ES 3.0 context: portrait by default, resizable,
// high-DPI aware (the drawable may have more pixels than the window has points).
class Window {
public:
    struct Settings {
        std::string title = "Tamerlands";
        int width = 540;
        int height = 960;
        bool hidden = false;  // benchmarks draw without showing anything
        bool vsync = true;
    };

    ~Window();
    bool Open(const Settings& settings, std::string& error);
    void Close();
    void Swap();

    SDL_Window* Handle() const { return window; }
    Vector2 DrawableSize() const;
    // Drawable pixels per window point (2 on a retina screen).
    Vector2 PixelsPerPoint() const;
    std::string Describe() const;  // the GL renderer and version, for the log

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace platform::sdl
