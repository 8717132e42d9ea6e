// The ad manager over a service that misbehaves the way real ones do: shows that
// fail, callbacks that come twice. Whatever the service does, a caller hears once.
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/services/AdMediation.h"
#include "services/ManagerAds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace ps = platform::services;

// Runs the ad manager in a bare scene over a fake service that plays nothing. Its show methods
// only count, its readiness is a plain flag, and the tests call its callbacks by hand, which lets
// them choose any order, repeat or failure. The fixture holds service, scene and manager together,
// and the tests judge the manager by what its callers hear and by its flags.
class FakeMediation : public ps::AdMediation {
public:
    bool interstitialReady = true;
    bool rewardedReady = true;
    int interstitialLoads = 0, rewardedLoads = 0, shows = 0;

    void ValidateIntegration() override {}
    void Init(const std::string&) override {}
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { ++shows; }
    void LoadRewardedVideo() override { ++rewardedLoads; }
    bool IsRewardedVideoAvailable() const override { return rewardedReady; }
    void ShowRewardedVideo() override { ++shows; }
    void LoadBanner(ps::BannerPosition) override {}
    void DestroyBanner() override {}
    void OnApplicationPause(bool) override {}
};

class AdFailuresTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The service is registered before the component is created and before RunStarts, so it is
        // already in place when the manager starts.
        scene.SetFacility<ps::AdMediation>(&service);
        ads = &scene.CreateNode("ManagerAds")->AddComponent<game::ManagerAds>();
        scene.RunStarts();
    }

    // Members are destroyed in reverse order of declaration, so this one has to stay above scene.
    FakeMediation service;  // outlives the scene, as the game's services do
    platform::Scene scene;
    game::ManagerAds* ads = nullptr;
    // Every answer is appended, so a second one shows up as an extra element.
    std::vector<bool> answers;
};

TEST_F(AdFailuresTest, ARewardedVideoAnswersOnceWhateverTheServiceSends) {
    struct Case {
        const char* name;
        std::vector<const char*> events;
        std::vector<bool> expected;
    };
    const Case cases[] = {
        {"reward, then close", {"reward", "close"}, {true}},
        {"close without reward", {"close"}, {false}},
        {"the reward twice", {"reward", "reward", "close"}, {true}},
        // A video that could not play is a missing video.
        {"show failed", {"fail"}, {false}},
        {"show failed, then a stray close", {"fail", "close"}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // The rows share one manager and the counter keeps growing, so each row compares with its
        // own starting value.
        int loads = service.rewardedLoads;
        ads->ShowRewarded([this](bool earned) { answers.push_back(earned); });
        EXPECT_TRUE(answers.empty()) << "nothing before the service answers";
        for (const char* e : c.events) {
            std::string event = e;
            if (event == "reward") service.callbacks.rewardedRewarded({"coins", 1});
            if (event == "close") service.callbacks.rewardedClosed();
            if (event == "fail") service.callbacks.rewardedShowFailed({1, "cannot show"});
        }
        // Comparing the whole list checks the number of answers as well as their value: a second
        // reward would give {true, true}.
        EXPECT_EQ(answers, c.expected);
        EXPECT_GT(service.rewardedLoads, loads) << "a new video is asked for";
    }
}

TEST_F(AdFailuresTest, AnInterstitialThatFailsToShowLetsItsCallerGoOnWithoutAPause) {
    int closed = 0;
    ads->ShowInterstitial([&closed] { ++closed; });
    ASSERT_EQ(service.shows, 1);
    EXPECT_EQ(closed, 0);
    service.callbacks.interstitialShowFailed({1, "cannot show"});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->interstitialIsCountingDown) << "no interstitial was seen";

    // A later close of some other interstitial must not run it again.
    ads->ShowInterstitial(nullptr);
    // The second request carried no callback, so a count of 2 here would mean the first caller's
    // was still held.
    service.callbacks.interstitialClosed();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ads->showAppOpen);
}

}  // namespace
