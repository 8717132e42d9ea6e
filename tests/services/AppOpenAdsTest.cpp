// App-open ads inside the real game: when coming back to the foreground shows
// one, and what the first dismissal opens.
#include "services/ServicesFixture.h"

#include "platform/log/LogCapture.h"
#include "services/AdmobManager.h"
#include "tutorial/TutorialController.h"
#include "ui/UIManager.h"

namespace {

using platform::services::AdPolicy;

class AppOpenAdsTest : public testsupport::ServicesFixture {
protected:
    game::AdmobManager& Admob() const { return *game::AdmobManager::ins; }

    void AppOpenLoaded() {
        AdsLoaded();
        ASSERT_TRUE(RunUntil([this] { return Admob().IsAdvailable(); }, 60));
    }
    // The player leaves the app and comes back.
    void AwayAndBack() {
        game->SetPaused(true);
        Frames(2);
        game->SetPaused(false);
        Frames(1);
    }
};

TEST_F(AppOpenAdsTest, ComingBackFromAFullScreenAdShowsNoAppOpenAdComingBackFromElsewhereDoes) {
    StartWith(AdPolicy::Reward);
    AppOpenLoaded();
    platform::LogCapture log;

    int answers = 0;
    Ads().ShowRewarded([&answers](bool) { ++answers; });
    Ads().ShowInterstitial([&answers] { ++answers; });  // not ready while the video plays: answered at once
    ASSERT_TRUE(RunUntil([&answers] { return answers == 2; }, 10));
    Frames(5);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "App State is Background"), 1) << "the video took the app away";
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "App State is Foreground"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Displayed app open ad"), 0);
    EXPECT_TRUE(Admob().IsAdvailable()) << "the loaded ad is kept for later";

    AwayAndBack();
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Displayed app open ad"), 1);
    EXPECT_TRUE(Admob().isShowingAd);
}

// The start of play: the loading bar ends on an app-open ad when one is ready, and
// the play screen and the first tutorial step wait for its dismissal.
TEST_F(AppOpenAdsTest, TheLoadingBarEndsOnTheAppOpenAdWhoseFirstDismissalOpensPlayOnce) {
    struct Case {
        const char* name;
        AdPolicy policy;
        int adsShown;
    };
    const Case cases[] = {{"an ad is ready", AdPolicy::Reward, 1}, {"no ad", AdPolicy::None, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        platform::LogCapture log;
        StartWith(c.policy);
        EXPECT_EQ(log.Count(platform::LogLevel::Info, "Displayed app open ad"), c.adsShown);
        EXPECT_EQ(log.Count(platform::LogLevel::Info, "Closed app open ad"), c.adsShown);
        EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::GamePlay);
        EXPECT_EQ(game::TutorialController::ins->firstLoads, 1) << "the first step is asked for once";
        EXPECT_TRUE(Gc().canShowTutorial);
        EXPECT_EQ(Admob().showAppOpen, c.adsShown == 1);
        game.reset();
    }
}

TEST_F(AppOpenAdsTest, ALaterDismissalLeavesTheScreensAlone) {
    StartWith(AdPolicy::Reward);
    AppOpenLoaded();
    game::UIManager::ins->ShowUI(game::MenuUI::None);
    Admob().ShowAppOpenAds();
    Admob().ShowAppOpenAds();  // one on its way is enough
    ASSERT_TRUE(RunUntil([this] { return Admob().isShowingAd; }, 10));
    ASSERT_TRUE(RunUntil([this] { return !Admob().isShowingAd; }, 10)) << "never dismissed";
    EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::None);
    EXPECT_EQ(game::TutorialController::ins->firstLoads, 1);
    EXPECT_FALSE(Admob().IsAdAvailable()) << "the shown ad is used up";
    AppOpenLoaded();  // and a new one loads
}

TEST_F(AppOpenAdsTest, WithoutAnAdNothingShowsAndTheScreensAreLeftToTheLoadingScreen) {
    StartWith(AdPolicy::None);
    platform::LogCapture log;
    Seconds(1.0f);
    EXPECT_FALSE(Admob().IsAdvailable());
    AwayAndBack();
    Admob().ShowAppOpenAds();
    Frames(3);
    EXPECT_FALSE(Admob().showAppOpen);
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Displayed app open ad"), 0);
}

}  // namespace
