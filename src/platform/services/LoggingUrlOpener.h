#pragma once

#include "platform/services/UrlOpener.h"

#include "platform/log/Log.h"

namespace platform::services {

// Without a browser (headless, tests) an address is only written to the log.
class LoggingUrlOpener : public UrlOpener {
public:
    void OpenURL(const std::string& url) override { Log::Info("Open URL: {}", url); }
};

}  // namespace platform::services
