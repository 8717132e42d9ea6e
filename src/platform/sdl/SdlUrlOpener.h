#pragma once

#include "platform/services/UrlOpener.h"

namespace platform::sdl {

// Hands an address to the system browser, and says so in the log.
class SdlUrlOpener : public services::UrlOpener {
public:
    void OpenURL(const std::string& url) override;
};

}  // namespace platform::sdl
