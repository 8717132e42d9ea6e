/*
 * Passes a URL to SDL after logging it, and logs a warning with SDL's reason on failure.
 */
#include "platform/sdl/SdlUrlOpener.h"

#include "platform/log/Log.h"

#include <SDL.h>

namespace platform::sdl {

void SdlUrlOpener::OpenURL(const std::string& url) {
    Log::Info("Open URL: {}", url);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Open URL: the browser did not open: {}", SDL_GetError());
}

}  // namespace platform::sdl
