/*
 * Builds the local services with their file paths under the data folder and registers them as
 * facilities of a scene. The scene receives pointers into this object, so it has to outlive their
 * use. Ads are attached to the scene first, then offered under two interfaces.
 */
#include "platform/services/LocalServices.h"

#include "platform/scene/Scene.h"

namespace platform::services {

// A null opener is replaced here, so Register can pass on urlOpener.get() unchecked.
LocalServices::LocalServices(const std::string& dataFolder, AdPolicy policy, std::shared_ptr<UrlOpener> opener)
    : ads(policy),
      remoteConfig(dataFolder + "/" + RemoteConfigFile),
      analytics(dataFolder + "/" + AnalyticsFile),
      attribution(dataFolder + "/" + AttributionFile),
      urlOpener(opener != nullptr ? std::move(opener) : std::make_shared<LoggingUrlOpener>()) {}

void LocalServices::Register(Scene& scene) {
    ads.Attach(scene);
    scene.SetFacility<AdMediation>(&ads);
    scene.SetFacility<AppOpenAdService>(&ads);
    scene.SetFacility<RemoteConfig>(&remoteConfig);
    scene.SetFacility<Analytics>(&analytics);
    scene.SetFacility<Attribution>(&attribution);
    scene.SetFacility<PushMessaging>(&push);
    scene.SetFacility<Reachability>(&reachability);
    scene.SetFacility<ReviewService>(&review);
    scene.SetFacility<UrlOpener>(urlOpener.get());
}

}  // namespace platform::services
