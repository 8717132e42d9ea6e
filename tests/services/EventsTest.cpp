// The analytics and attribution files after real play: the level start, a lost
// battle and the teleport gates, with the map number; and the attribution tokens'
// checks.
#include "services/ServicesFixture.h"

#include "battle/Pet.h"
#include "data/PathSave.h"
#include "data/SaveInfoPlayer.h"
#include "data/SaveSystem.h"
#include "platform/files/Files.h"
#include "platform/log/LogCapture.h"
#include "services/AdjustManager.h"
#include "tutorial/TutorialController.h"
#include "ui/MenuUI.h"
#include "ui/UIManager.h"
#include "world/GateTele.h"
#include "world/LandControl.h"

namespace {

using platform::services::AdPolicy;

// Plays the real game and then reads back the event records it left, analytics through Events and
// attribution through Attributed. The tests check the number of records before their contents, so
// a repeated event fails just as a lost one does. The records pile up over a test, so later steps
// compare with running totals, and the newest entry is taken from the back.
class EventsTest : public testsupport::ServicesFixture {
protected:
    // Keeps the order of Lines, which is what lets a caller treat back() as the latest event.
    std::vector<nlohmann::json> Attributed(const std::string& token) const {
        std::vector<nlohmann::json> found;
        for (auto& line : Lines("attribution.jsonl")) {
            if (line.at("event") == token) found.push_back(line);
        }
        return found;
    }
};

TEST_F(EventsTest, TheStartOfPlayIsLoggedWithTheMapItStartsOn) {
    // A player whose save puts him on map 2.
    platform::Files::SetDataFolder(dataDir.string());
    // Written before StartWith, so the game finds the save when it loads; the data folder has to
    // be set first for the path to lead there.
    game::SaveSystem::SaveData(game::SaveInfoPlayer{0, 2}, game::PathSave::InfoPlayer());
    StartWith(AdPolicy::None);
    ASSERT_EQ(Gm().mapChoice, 2);

    auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["parameters"], (nlohmann::json{{"level", 2}}));
    EXPECT_TRUE(starts[0]["time"].is_string());
    auto attributed = Attributed("lvstart");  // content/game.json's token
    ASSERT_EQ(attributed.size(), 1u);
    // The same map number is a number in the analytics event but text in the attribution one, here
    // 2 and "2".
    EXPECT_EQ(attributed[0]["parameters"]["partnerParameters"], (nlohmann::json{{"level_start", "2"}}));

    TravelTo(1);
    EXPECT_EQ(Events("level_start").size(), 1u) << "a map change is not a start of play";
}

TEST_F(EventsTest, ALostBattleIsLoggedWhenTheReviveScreenOpens) {
    StartWith(AdPolicy::None);
    game::TutorialController::ins->skipTutorial = true;  // the first-run battle cannot be lost
    Hero().main->SetPosition(Map().GetAreaRevive() + platform::Vector3{6, 0, 6});
    Frames(2);
    // Far more damage than a pet is expected to survive, dealt to each of them, so the battle is
    // lost at once.
    for (game::Pet* pet : Pets()) pet->TakeDamage(1e9f);
    Seconds(0.5f);
    EXPECT_TRUE(Events("level_failed").empty()) << "sent with the revive screen, a second after the defeat";
    // Together with the half second above this makes 1.5 seconds, past the one-second delay.
    Seconds(1.0f);
    auto failed = Events("level_failed");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0]["parameters"]["level"], 1);
    auto attributed = Attributed("lvfail");
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(attributed[0]["parameters"]["partnerParameters"]["level_failed"], "1");
}

// For each map the hero walks into the onward gate twice while busy. The expected totals of passed
// and top events go 2 and 2 after map 11, 4 and 2 after map 12, and 6 and 2 after map 1.
TEST_F(EventsTest, EveryStepIntoATeleportGatePassesTheLevelAndTheEleventhMapsGateReachesTheTop) {
    StartWith(AdPolicy::None);
    struct Case {
        int map;
        bool top;  // the gate of map 11, which leads to the last map
    };
    const Case cases[] = {{11, true}, {12, false}, {1, false}};
    size_t passed = 0;
    size_t top = 0;
    // Declared outside the loop because the last step, after it, walks through the onward gate of
    // the final row's map.
    game::GateTele* tele = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        TravelTo(c.map);
        ASSERT_EQ(Gm().mapChoice, c.map);
        // The gate that leads on, and from map 2 on the way back on the start land,
        // which passes no level.
        std::vector<game::GateTele*> teles;
        Map().GetNode().GetComponentsInChildren(teles, true);
        tele = nullptr;
        game::GateTele* back = nullptr;
        // The conditional yields one of the two pointers itself, so the assignment sorts each gate
        // into back or tele.
        for (game::GateTele* t : teles) (t->LeadsBack() ? back : tele) = t;
        ASSERT_NE(tele, nullptr);
        EXPECT_EQ(back != nullptr, c.map > 1);
        game::LandControl* land = tele->GetNode().GetComponentInParent<game::LandControl>();
        ASSERT_NE(land, nullptr);
        land->GetNode().SetActive(true);
        // Busy, he is not taken through; each walk in passes the level all the same.
        Hero().SetStatus(game::PlayerStatus::UIShow);
        // The way back is visited first without raising passed, so an event sent by it would break
        // the count below.
        if (back != nullptr) {
            Hero().main->SetPosition(back->GetNode().Position());
            Frames(2);
            Hero().main->SetPosition(back->GetNode().Position() + platform::Vector3{0, 0, -4});
            Frames(2);
        }
        for (int visit = 0; visit < 2; ++visit) {
            Hero().main->SetPosition(tele->GetNode().Position());
            Frames(2);
            // Stepping four units away ends the visit; without it the second pass would not be a
            // new entry.
            Hero().main->SetPosition(tele->GetNode().Position() + platform::Vector3{0, 0, -4});
            Frames(2);
        }
        Hero().SetStatus(game::PlayerStatus::FreeTime);
        passed += 2;
        if (c.top) top += 2;

        auto events = Events("level_passed");
        ASSERT_EQ(events.size(), passed);
        EXPECT_EQ(events.back()["parameters"], (nlohmann::json{{"level", c.map}}));
        auto attributed = Attributed("lvpass");
        ASSERT_EQ(attributed.size(), passed);
        EXPECT_EQ(attributed.back()["parameters"]["partnerParameters"],
                  (nlohmann::json{{"level_passed", std::to_string(c.map)}}));
        auto max = Events("level_max");
        ASSERT_EQ(max.size(), top);
        if (c.top) {
            // The event names the map the gate leads to, so leaving map 11 reports 12.
            EXPECT_EQ(max.back()["parameters"], (nlohmann::json{{"level", 12}}));
        }
    }

    // Free, he goes through, and the entry counts once.
    Hero().main->SetPosition(tele->GetNode().Position());
    // Going through ends on the map choice screen; the one entry brings the total from 6 to 7.
    ASSERT_TRUE(RunUntil([] { return game::UIManager::ins->current == game::MenuUI::ChoiceMap; }, 180));
    EXPECT_EQ(Events("level_passed").size(), passed + 1);
    EXPECT_EQ(Attributed("lvpass").size(), passed + 1);
}

TEST_F(EventsTest, AnAttributionEventWithoutItsTokenIsDroppedWithItsOwnError) {
    StartWith(AdPolicy::None);
    game::AdjustManager& adjust = *game::AdjustManager::ins;
    size_t before = Lines("attribution.jsonl").size();
    struct Case {
        // A pointer to the manager's own field, so the loop can blank the token the sender will
        // read.
        std::string* token;
        void (*send)(int);
        const char* error;
    };
    const Case cases[] = {
        {&adjust.LevelStartEventToken, game::AdjustManager::LevelStart, "Enter Level Start Event Token"},
        {&adjust.LevelPassedEventToken, game::AdjustManager::LevelPassed, "Enter Level Passed Event Token"},
        {&adjust.LevelFailedEventToken, game::AdjustManager::LevelFailed, "Enter Level Failed Event Token"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A fresh capture for each row keeps the errors of earlier rows out of its count.
        platform::LogCapture log;
        *c.token = " ";
        // The token is now a single space, which has to count as missing just as an empty one
        // does.
        c.send(3);
        EXPECT_EQ(log.Count(platform::LogLevel::Error, c.error), 1);
    }
    platform::LogCapture log;
    adjust.TrackEvent("", game::AdjustParameter("k", "v"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "Enter Event Token"), 1);
    // Compared with a count taken after the start, since starting play sends an attribution event
    // of its own.
    EXPECT_EQ(Lines("attribution.jsonl").size(), before) << "nothing was sent";

    // The three level tokens are still blank here, but a token passed directly does not depend on
    // them, and both parameters travel in one event.
    adjust.TrackEvent("tok", {game::AdjustParameter("a", "1"), game::AdjustParameter("b", "2")});
    auto sent = Attributed("tok");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["parameters"]["partnerParameters"], (nlohmann::json{{"a", "1"}, {"b", "2"}}));
}

}  // namespace
