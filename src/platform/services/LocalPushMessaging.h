#pragma once

#include "platform/services/PushMessaging.h"

#include "platform/log/Log.h"

namespace platform::services {

// The device has no push channel: nothing ever arrives. It says so once.
class LocalPushMessaging : public PushMessaging {
public:
    void Start() override { Log::Info("Push messaging: local, no messages will arrive"); }
};

}  // namespace platform::services
