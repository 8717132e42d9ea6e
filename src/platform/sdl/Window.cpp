/*
 * Owns an SDL window and its OpenGL ES 3.0 context. Open creates both and makes the context
 * current, which GL calls and Describe depend on; Close releases them and also runs from the
 * destructor. The size methods tell drawable pixels from window points, which differ on
 * high-density screens.
 */
#include "platform/sdl/Window.h"

#include "platform/sdl/Gl.h"

#include <SDL.h>

namespace platform::sdl {

Window::~Window() { Close(); }

// On failure error holds SDL's reason, and no window made here is left behind.
bool Window::Open(const Settings& settings, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (window == nullptr) {
        error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(window, context);
    // -1 asks for adaptive vsync; where that is refused, ordinary vsync is used.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    return true;
}

// The context goes before its window, and the null pointers make repeated calls harmless.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

Vector2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// A window 540 points wide with 1080 pixels gives 2; a zero size gives 1 instead of dividing by
// zero.
Vector2 Window::PixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    Vector2 d = DrawableSize();
    return {w > 0 ? d.x / w : 1.0f, h > 0 ? d.y / h : 1.0f};
}

std::string Window::Describe() const {
    auto text = [](GLenum name) {
        // glGetString returns null on error, which must not reach std::string.
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return text(GL_RENDERER) + " / " + text(GL_VERSION);
}

}  // namespace platform::sdl
