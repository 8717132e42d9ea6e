#pragma once

#include <string>

namespace platform::services {

// Opens an address in the system browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace platform::services
