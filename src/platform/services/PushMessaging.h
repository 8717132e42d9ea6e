#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform::services {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

// Push messages from the publisher, and the registration token that addresses
// this install. Delivered on the main thread.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    std::function<void(const std::string& token)> tokenReceived;
    std::function<void(const PushMessage&)> messageReceived;

    virtual void Start() = 0;
};

}  // namespace platform::services
