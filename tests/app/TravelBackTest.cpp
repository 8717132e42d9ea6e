// The bot on a map whose groups its squad cannot beat: it goes back to the map
// before to grind, and on again once the squad is strong enough for them.
#include "e2e/GameFixture.h"

#include "autoplay/AutoPlayer.h"
#include "battle/BattleArea.h"
#include "battle/MonsterControl.h"
#include "data/DataMyCollection.h"
#include "data/MapData.h"
#include "data/MySquad.h"
#include "world/LandControl.h"

#include <fstream>
#include <string>

namespace {

class TravelBack : public testsupport::GameFixture {
protected:
    // Plays with the bot for at most `seconds` of game time, until `done`.
    bool PlayUntil(autoplay::AutoPlayer& bot, const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) {
            if (done()) return true;
            bot.Before(Step);
            game->Frame(Step);
        }
        return done();
    }

    std::string Timeline() const {
        std::ifstream in(dataDir / "timeline.jsonl");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(TravelBack, AMapTooStrongSendsTheBotBackToGrindAndAStrongerSquadBringsItOn) {
    Start();
    game::TutorialController::ins->skipTutorial = true;
    for (auto& tile : Gm().mapData[0].tileMapDatas) tile.isOpen = true;  // map 1 done
    Gm().mapData[1].locationCanGo = true;
    TravelTo(2);
    ASSERT_EQ(Gm().mapChoice, 2);
    // Every group of the start land far beyond the squad, as the levels over them show.
    for (game::LandControl* land : Map().allLandInMap) {
        for (game::BattleArea* area : land->allBattleAreas) {
            for (game::MonsterControl* monster : area->monsterInArea) monster->levelMonster = 500;
        }
    }

    autoplay::AutoplayOptions options;
    options.timelinePath = (dataDir / "timeline.jsonl").string();
    autoplay::AutoPlayer bot(*game, options);
    ASSERT_TRUE(PlayUntil(bot, [this] { return Gm().mapChoice == 1 && HeroFree(); }, 120.0f))
        << "the bot stayed on a map it could not beat (goal " << bot.GoalName() << ")";

    // Grinding leaves it on map 1 while the squad is as weak as it was (a minute:
    // the timeline is written out with each minute's sample)...
    PlayUntil(bot, [] { return false; }, 61.0f);
    EXPECT_EQ(Gm().mapChoice, 1);
    EXPECT_FALSE(bot.Done()) << bot.Outcome();
    EXPECT_NE(Timeline().find("\"event\":\"travel_back\""), std::string::npos);

    // ...and takes it on to map 2 once the squad outgrows the groups it saw there.
    for (const game::MySquad& slot : Gm().squadPetUse) {
        if (!slot.unlock || slot.idPet < 0) continue;
        game::DataMyCollection& record = Gm().myCollectionDatas[static_cast<size_t>(slot.idPet)];
        record.maxHp = record.hpCurrent = 1e6f;
        record.atkCurrent = 1e6f;
    }
    EXPECT_TRUE(PlayUntil(bot, [this] { return Gm().mapChoice == 2 && HeroFree(); }, 180.0f))
        << "the bot did not go back on (goal " << bot.GoalName() << ")";
}

}  // namespace
