#pragma once

#include "platform/services/AdPolicy.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalAttribution.h"
#include "platform/services/LocalPushMessaging.h"
#include "platform/services/LocalReachability.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LocalReviewService.h"
#include "platform/services/LoggingUrlOpener.h"

#include <memory>
#include <string>

namespace platform {
class Scene;
}

namespace platform::services {

// Every outside service on its local implementation, with its files in the data
// folder, registered as facilities of a scene so the components that use them
// find them there:
//   remote_config.json   the remote values (read, never written)
//   analytics.jsonl      analytics events, one JSON line each
//   attribution.jsonl    attribution events and ad revenue, one JSON line each
class LocalServices {
public:
    static constexpr const char* RemoteConfigFile = "remote_config.json";
    static constexpr const char* AnalyticsFile = "analytics.jsonl";
    static constexpr const char* AttributionFile = "attribution.jsonl";

    // `urlOpener` may be null: addresses are then only logged.
    LocalServices(const std::string& dataFolder, AdPolicy policy, std::shared_ptr<UrlOpener> urlOpener);

    void Register(Scene& scene);
    void Tick(float realDt) { ads.Tick(realDt); }

    LocalAdNetwork ads;
    LocalRemoteConfig remoteConfig;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalPushMessaging push;
    LocalReachability reachability;
    LocalReviewService review;
    std::shared_ptr<UrlOpener> urlOpener;
};

}  // namespace platform::services
