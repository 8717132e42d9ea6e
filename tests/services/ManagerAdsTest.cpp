// The ad manager inside the real game, on the local ad network: how often
// interstitials may show, and that a rewarded video answers its caller once.
#include "services/ServicesFixture.h"

#include "platform/log/LogCapture.h"
#include "platform/ui/WidgetPress.h"
#include "services/AdmobManager.h"

namespace {

using platform::services::AdPolicy;

// Asks the running game's ad manager for ads and watches three things: what the network has on
// screen, what the caller is told, and which events and log lines appear. The policy given at the
// start decides how an ad ends, by reward, early close, no ad at all, or an overlay the test must
// press its way out of. Time is stepped by hand, so pauses and countdowns can be checked on both
// sides of their limits. Tables that need a new game per row clear the data folder first and drop
// the game at the end of the row.
class ManagerAdsTest : public testsupport::ServicesFixture {};

TEST_F(ManagerAdsTest, TheRemoteIntervalComesFromTheFileOrElseFromTheDefaultsWithOneWarning) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        double interval;
        int warnings;
    };
    // A missing file, unreadable JSON or a wrong kind of value falls back to 60 with one warning.
    // A well-formed file that merely lacks the key falls back silently.
    const Case cases[] = {
        {"no file", std::nullopt, 60.0, 1},  // content/game.json's default
        {"a value", R"({"show_interstitial_ads_interval": 7.5, "other": true})", 7.5, 0},
        {"another key only", R"({"other": "x"})", 60.0, 0},
        {"broken JSON", R"({"show_interstitial_ads_interval": )", 60.0, 1},
        {"not an object", "[12]", 60.0, 1},
        {"a value of the wrong kind", R"({"show_interstitial_ads_interval": [1]})", 60.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        // Created before StartWith, because the warning is given while the game starts.
        platform::LogCapture log;
        StartWith(AdPolicy::Reward, c.file);
        EXPECT_DOUBLE_EQ(Ads().InterstitialInterval(), c.interval);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Remote config"), c.warnings);
        game.reset();
    }
}

TEST_F(ManagerAdsTest, AfterAShownInterstitialTheNextWaitsTheRemoteIntervalAndSendsNoEventMeanwhile) {
    StartWith(AdPolicy::Reward, R"({"show_interstitial_ads_interval": 4})");
    AdsLoaded();
    int closed = 0;
    Ads().ShowInterstitial([&closed] { ++closed; });
    EXPECT_EQ(closed, 0) << "the caller hears of the close, not of the request";
    ASSERT_TRUE(Network().FullScreenShowing());
    ASSERT_TRUE(RunUntil([&closed] { return closed == 1; }, 10)) << "the interstitial never closed";
    EXPECT_TRUE(Ads().interstitialIsCountingDown);
    ASSERT_EQ(Events("show_interstitial_ads").size(), 1u);
    // Loads the next ad, so the refusal below can only come from the pause and not from a missing
    // interstitial.
    AdsLoaded();

    // Within the pause: answered at once, no ad, no event.
    Seconds(3.5f);
    Ads().ShowInterstitial([&closed] { ++closed; });
    // The count rises inside the call, with no frame run in between: a refused caller can go on
    // straight away.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(Network().FullScreenShowing());
    EXPECT_EQ(Events("show_interstitial_ads").size(), 1u);

    // The pause ends with the remote interval (game time: the ad itself froze the clock).
    Seconds(0.6f);
    // 3.5 and 0.6 seconds make 4.1, just over the interval of 4 set above.
    EXPECT_FALSE(Ads().interstitialIsCountingDown);
    Ads().ShowInterstitial([&closed] { ++closed; });
    EXPECT_TRUE(Network().FullScreenShowing());
    EXPECT_EQ(closed, 2);
    ASSERT_TRUE(RunUntil([&closed] { return closed == 3; }, 10));
    EXPECT_EQ(Events("show_interstitial_ads").size(), 2u);
}

TEST_F(ManagerAdsTest, ARewardedVideoAnswersItsCallerExactlyOnceUnderEveryPolicy) {
    struct Case {
        const char* name;
        AdPolicy policy;
        bool earned;
        bool atOnce;  // no video: the answer comes inside the call
    };
    const Case cases[] = {
        {"reward", AdPolicy::Reward, true, false},
        {"close early", AdPolicy::CloseEarly, false, false},
        {"none", AdPolicy::None, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        StartWith(c.policy);
        AdsLoaded();
        // A list and not a flag, so that a second answer would be seen.
        std::vector<bool> answers;
        Ads().ShowRewarded([&answers](bool earned) { answers.push_back(earned); });
        // Checked before any time passes, which separates an answer given inside the call from one
        // that comes when the video ends.
        EXPECT_EQ(answers.size(), c.atOnce ? 1u : 0u);
        Seconds(2.0f);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], c.earned);
        // Without a video the flag stays up until the next full-screen ad closes.
        EXPECT_EQ(Ads().showAppOpen, c.atOnce);
        // Asked for even when no video could play.
        EXPECT_EQ(Events("show_rewarded_ads").size(), 1u);
        EXPECT_EQ(Events("show_rewarded_ads")[0]["parameters"]["level"], Gm().mapChoice);
        game.reset();
    }
}

// The window's sponsored overlay: only a countdown run to its end rewards.
TEST_F(ManagerAdsTest, TheSponsoredOverlayRewardsOnlyAfterItsCountdown) {
    // The start of play waits on the app-open ad until the person leaves it.
    std::filesystem::create_directories(dataDir);
    // The game is built here and not through StartWith, since the test itself has to dismiss the
    // opening ad before play can begin.
    game::GameOptions options;
    options.dataDir = dataDir.string();
    options.adPolicy = AdPolicy::Overlay;
    game = std::make_unique<game::Game>(options);
    ASSERT_TRUE(RunUntil([this] { return Network().FullScreenShowing(); }, 900)) << "no app-open ad at the start";
    Frames(2);
    // The loading screen is still up behind the ad, so play has not started yet.
    EXPECT_TRUE(LoadingShown());
    ASSERT_EQ(platform::ui::PressWidget(game->GetScene(), "SponsoredAd/BtnSkip"), platform::ui::PressResult::Pressed);
    ASSERT_TRUE(RunUntil([this] { return HeroFree() && !LoadingShown(); }, 60));
    AdsLoaded();
    std::vector<bool> answers;
    // Both requests report into the same list, so the final check sees the answers of the whole
    // test in order.
    auto ask = [&answers, this] {
        Ads().ShowRewarded([&answers](bool earned) { answers.push_back(earned); });
        Frames(2);
    };

    ask();
    EXPECT_TRUE(Network().FullScreenShowing());
    EXPECT_TRUE(game->GetScene().GetClock().Paused()) << "the world stands still under a full-screen ad";
    EXPECT_EQ(platform::ui::PressWidget(game->GetScene(), "SponsoredAd/BtnSkip"), platform::ui::PressResult::NotFound)
        << "no skipping before the countdown has run";
    // Still short of the countdown, so the button on offer is BtnClose, and leaving by it earns
    // nothing.
    Seconds(2.0f);
    EXPECT_EQ(platform::ui::PressWidget(game->GetScene(), "SponsoredAd/BtnClose"), platform::ui::PressResult::Pressed);
    Frames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(game->GetScene().GetClock().Paused());

    AdsLoaded();
    ask();
    // A tenth of a second past the countdown. From here BtnSkip has taken the place of BtnClose,
    // and pressing it brings the reward.
    Seconds(platform::services::SponsoredOverlay::RewardedSeconds + 0.1f);
    EXPECT_EQ(answers.size(), 1u) << "the reward waits for the person to leave the ad";
    EXPECT_EQ(platform::ui::PressWidget(game->GetScene(), "SponsoredAd/BtnClose"), platform::ui::PressResult::NotFound);
    EXPECT_EQ(platform::ui::PressWidget(game->GetScene(), "SponsoredAd/BtnSkip"), platform::ui::PressResult::Pressed);
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(ManagerAdsTest, TheBannerIsRebuiltOnceEachTimeTheNetworkComesBack) {
    StartWith(AdPolicy::Reward);
    Seconds(1.5f);
    EXPECT_TRUE(Network().BannerShowing());
    auto& reachability = game->GetServices().reachability;
    // Runs twice to show that the rebuild is repeatable and that a second regain still loads one
    // banner, not two.
    for (int regain = 0; regain < 2; ++regain) {
        reachability.SetReachable(false);
        Frames(3);
        EXPECT_FALSE(Ads().showBannerInternet);
        // Opened anew in each round, so the count of 1 below covers this regain alone.
        platform::LogCapture log;
        Ads().Interstitial(nullptr);  // uses up the loaded one, so a preload shows
        Frames(2);
        reachability.SetReachable(true);
        Frames(1);
        EXPECT_FALSE(Network().BannerShowing()) << "the old banner goes at once";
        Seconds(1.0f);
        EXPECT_TRUE(Network().BannerShowing());
        EXPECT_EQ(log.Count(platform::LogLevel::Info, "BannerOnAdLoadedEvent"), 1);
        // The loaded interstitial was used up while offline, so one being ready again means that
        // the regain loaded it.
        EXPECT_TRUE(Network().IsInterstitialReady());
        // The default interval is 60 seconds; without this wait the next round's interstitial
        // would be refused and the loaded one left unused.
        Seconds(60.0f);  // past the interstitial pause
    }
}

TEST_F(ManagerAdsTest, ThePrivacyPageOpensOnlyWithAnAddress) {
    StartWith(AdPolicy::None);
    platform::LogCapture log;
    Ads().ShowPrivacyPolicy();
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Open URL: https://tamerlands.example/privacy"), 1)
        << "the address of content/game.json";
    // The settings panel's button is the way a player gets there.
    ASSERT_EQ(platform::ui::PressWidget(game->GetScene(), "BtnSetting"), platform::ui::PressResult::Pressed);
    // Gives the settings panel time to open before its button is pressed.
    Seconds(0.4f);
    ASSERT_EQ(platform::ui::PressWidget(game->GetScene(), "BtnPrivacy"), platform::ui::PressResult::Pressed);
    // The shorter text matches every opened page, so this counts the direct call and the button
    // press together.
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Open URL"), 2);
    for (const char* blank : {"", "  \t"}) {
        Ads().privacyPolicyUrl = blank;
        Ads().ShowPrivacyPolicy();
    }
    // Still 2: neither the empty address nor the one of only spaces and a tab opened anything.
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Open URL"), 2);
}

}  // namespace
