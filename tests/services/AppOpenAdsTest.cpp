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

TEST_F(AppOpenAdsTest, TheFirstDismissalOpensThePlayScreenAndTheTutorialOnce) {
    StartWith(AdPolicy::Reward);
    AppOpenLoaded();
    int firstLoads = game::TutorialController::ins->firstLoads;
    game::UIManager::ins->ShowUI(game::MenuUI::None);
    Admob().ShowAppOpenAds();
    Admob().ShowAppOpenAds();  // one on show is enough
    ASSERT_TRUE(RunUntil([this] { return Admob().showAppOpen; }, 10)) << "never dismissed";
    EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::GamePlay);
    EXPECT_EQ(game::TutorialController::ins->firstLoads, firstLoads + 1);
    EXPECT_TRUE(Gc().canShowTutorial);
    EXPECT_FALSE(Admob().isShowingAd);

    // The next one loads and shows, and leaves the screens alone.
    AppOpenLoaded();
    game::UIManager::ins->ShowUI(game::MenuUI::None);
    Admob().ShowAppOpenAds();
    Seconds(0.5f);
    EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::None);
    EXPECT_EQ(game::TutorialController::ins->firstLoads, firstLoads + 1);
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
