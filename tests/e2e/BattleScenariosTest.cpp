// The squad fights for real: the whole game headless from a first run, the hero
// walked by the joystick axes into the battles of World 1, and what the battles
// leave in the save files. Each scenario runs twice from the same seed and must
// come out the same.
#include "GameFixture.h"

#include "battle/BattleArea.h"
#include "battle/BattleTutorial.h"
#include "battle/EnemyMonster.h"
#include "core/CoinFly.h"
#include "core/PoolManager.h"
#include "data/DataMyCollection.h"
#include "data/MonsterData.h"
#include "data/PathSave.h"
#include "data/SaveDataCollection.h"
#include "data/SaveInfoPlayer.h"
#include "data/SaveSystem.h"
#include "platform/pool/Pool.h"
#include "platform/ui/WidgetPress.h"
#include "platform/prefs/Prefs.h"
#include "ui/MenuUI.h"
#include "ui/UIManager.h"
#include "ui/UIRevive.h"
#include "platform/ui/Button.h"
#include "world/LandControl.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace {

using game::BattleArea;
using game::EnemyMonster;
using game::MonsterControl;
using game::StatusBattle;
using platform::Vector2;
using platform::Vector3;

game::GameOptions Seeded(uint64_t seed) {
    game::GameOptions options;
    options.seed = seed;
    return options;
}

// The coins a burst of `count` pays: 20 of count / 10 and 2 × (r × 70 / 100) of 1.
int Burst(int count) {
    const int q = count / 10, r = count % 10;
    return (count >= 10 ? 20 * q : 0) + (r >= 2 ? 2 * (r * 70 / 100) : 0);
}

struct Kill {
    int species;
    int coins;  // dropped
    bool rare;
    float at;   // seconds of play
    bool operator==(const Kill&) const = default;
};

class BattleScenarios : public testsupport::GameFixture {
protected:
    BattleArea& Area(int land, int index) const {
        return *Map().allLandInMap.at(static_cast<size_t>(land))->allBattleAreas.at(static_cast<size_t>(index));
    }

    // Steers the joystick at `target` until the hero stands within `reach`.
    bool WalkTo(Vector3 target, float reach = 0.4f, float seconds = 15.0f) {
        return SteerTo(target, reach, seconds, [this] { Tick(); });
    }

    // One frame, noting every wild monster of the map that falls.
    void Tick() {
        game->Frame(Step);
        clock += Step;
        for (game::LandControl* land : Map().allLandInMap) {
            for (BattleArea* area : land->allBattleAreas) {
                for (MonsterControl* m : area->monsterInArea) {
                    if (!m->dead || counted.count(m) != 0) continue;
                    counted.insert(m);
                    auto* e = dynamic_cast<EnemyMonster*>(m);
                    kills.push_back({m->dataMonster->idMonster,
                                     EnemyMonster::CoinFall(Gc().RateCoinUp(), e->rare, e->evolve, m->levelMonster),
                                     e->rare, clock});
                }
            }
        }
        // A monster taken back alive (a new group) may be handed out again.
        std::erase_if(counted, [](MonsterControl* m) { return !m->dead; });
    }
    bool Until(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    void Wait(float seconds) { Until([] { return false; }, seconds); }

    int CoinsInFlight() const {
        int n = 0;
        for (platform::Node* node : game::PoolManager::ins->poolCoin->Spawned()) n += node->GetComponent<game::CoinFly>() != nullptr;
        return n;
    }

    void Fresh() {
        game.reset();
        std::filesystem::remove_all(dataDir);
        kills.clear();
        counted.clear();
        clock = 0.0f;
    }

    std::vector<Kill> kills;
    std::set<MonsterControl*> counted;
    float clock = 0.0f;
};

// --- first run: the tutorial battle, a taming, a normal battle and its respawn ---------------

struct FirstRun {
    std::vector<Kill> kills;
    int coins = 0;
    int savedCoins = 0;
    int tamed = -1;                      // the species the first taming brought
    std::vector<int> savedLevel, savedExp, savedSameKills;
    float clearedAt = 0, respawnedAt = 0;
    int smokes = 0;
    Vector3 hero;
    bool operator==(const FirstRun&) const = default;
};

TEST_F(BattleScenarios, AFirstRunWinsItsFirstBattlesAndTheRewardsReachTheSaveFiles) {
    auto play = [this]() -> FirstRun {
        FirstRun run;
        Start(Seeded(11));
        EXPECT_EQ(Gm().Coin(), 0);
        auto* tutorial = dynamic_cast<game::BattleTutorial*>(&Area(0, 0));
        EXPECT_NE(tutorial, nullptr) << "the first area of World 1 is the tutorial battle";

        // The tutorial battle: the pet fights as soon as the hero is inside.
        EXPECT_TRUE(WalkTo(tutorial->GetNode().Position()));
        EXPECT_TRUE(tutorial->isFight);
        EXPECT_EQ(Pets().front()->statePet, game::StatePet::Fight);
        EXPECT_TRUE(Until([&] { return tutorial->statusBattle == StatusBattle::Clear; }, 60.0f));
        // The first beaten monster of a new species lies there; standing by, the hero tames
        // it, and the first taming's popup has already put it into the free slot.
        EXPECT_TRUE(Until([&] { return Gm().squadPetUse[1].idPet >= 0; }, 10.0f));
        EXPECT_EQ(platform::ui::PressWidget(game->GetScene(), "PopTame/BtnClose"), platform::ui::PressResult::Pressed);
        EXPECT_FALSE(Hero().BusyTime());
        run.tamed = Gm().squadPetUse[1].idPet;
        EXPECT_TRUE(Gm().monsterDatas[static_cast<size_t>(run.tamed)].haveOwned);
        EXPECT_EQ(Pets().size(), 2u);
        const size_t beforeArea = kills.size();

        // A normal battle across the land.
        BattleArea& area = Area(0, 1);
        EXPECT_EQ(area.statusBattle, StatusBattle::MonsterNormal);
        EXPECT_TRUE(WalkTo(area.GetNode().Position()));
        EXPECT_TRUE(area.isFight);
        EXPECT_TRUE(Until([&] { return area.statusBattle == StatusBattle::Clear; }, 60.0f));
        run.clearedAt = clock;
        EXPECT_FALSE(area.isFight);
        for (game::Pet* pet : Pets()) EXPECT_EQ(pet->statePet, game::StatePet::RunFollow);

        // The coins land and fly to the hero. A clear may drop a treasure box, which
        // opens its popup when the hero walks onto it: it is let go.
        EXPECT_TRUE(Until([&] {
            platform::ui::PressWidget(game->GetScene(), "PopTreasure/BtnLoseIt");
            return CoinsInFlight() == 0 && !Hero().BusyTime();
        }, 15.0f));
        int expected = 0;
        for (const Kill& k : kills) expected += Burst(k.coins);
        run.coins = Gm().Coin();
        EXPECT_EQ(run.coins, expected);
        EXPECT_GT(run.coins, 0);
        auto info = game::SaveSystem::LoadData<game::SaveInfoPlayer>(game::PathSave::InfoPlayer());
        EXPECT_TRUE(info.has_value());
        run.savedCoins = info ? info->myCoin : -1;
        EXPECT_EQ(run.savedCoins, expected);

        // Out of the cleared area; 30 s after the clear a new group arrives in smoke.
        WalkTo({0, 0, 0});
        const int smokeBefore = [] {
            int n = 0;
            for (platform::Node* node : game::PoolManager::ins->poolCoin->Spawned()) n += node->Name() == "smokeExplo";
            return n;
        }();
        EXPECT_TRUE(Until([&] { return area.statusBattle != StatusBattle::Clear; }, 40.0f));
        run.respawnedAt = clock;
        EXPECT_NEAR(run.respawnedAt - run.clearedAt, 30.0f, 0.1f);
        for (platform::Node* node : game::PoolManager::ins->poolCoin->Spawned()) run.smokes += node->Name() == "smokeExplo";
        run.smokes -= smokeBefore;
        EXPECT_EQ(run.smokes, static_cast<int>(area.monsterInArea.size()));
        EXPECT_EQ(tutorial->statusBattle, StatusBattle::Clear) << "the tutorial battle does not come back";

        // Experience for both pets and the same-species kills of the tamed one are in the collection file.
        auto saved = game::SaveSystem::LoadData<game::SaveDataCollection>(game::PathSave::Collection());
        EXPECT_TRUE(saved.has_value() && saved->expCurrent && saved->levelMonster && saved->evolveAmountCurrent);
        if (!saved || !saved->expCurrent || !saved->levelMonster || !saved->evolveAmountCurrent) return run;
        game::DataMyCollection starter, newcomer;
        starter.idMonster = 0;
        newcomer.idMonster = run.tamed;
        int sameKills = 0;
        for (size_t i = 0; i < kills.size(); ++i) {
            const auto& species = Gm().monsterDatas[static_cast<size_t>(kills[i].species)];
            const int exp = kills[i].rare ? species.expKill * 2 : species.expKill;
            starter.AddExp(exp, Gm().expRequiredUpLevel, {});
            if (i >= beforeArea) {
                newcomer.AddExp(exp, Gm().expRequiredUpLevel, {});
                sameKills += kills[i].species == run.tamed;
            }
        }
        for (int id : {0, run.tamed}) {
            const auto k = static_cast<size_t>(id);
            run.savedLevel.push_back((*saved->levelMonster)[k]);
            run.savedExp.push_back((*saved->expCurrent)[k]);
            run.savedSameKills.push_back((*saved->evolveAmountCurrent)[k]);
        }
        EXPECT_EQ(run.savedLevel[0], starter.levelMonster);
        EXPECT_EQ(run.savedExp[0], starter.expCurrent);
        EXPECT_GT(run.savedLevel[0] * 1000 + run.savedExp[0], 0);
        EXPECT_EQ(run.savedLevel[1], newcomer.levelMonster);
        EXPECT_EQ(run.savedExp[1], newcomer.expCurrent);
        EXPECT_EQ(run.savedSameKills[1], sameKills);
        EXPECT_GT(sameKills, 0) << "this seed's battle has monsters of the tamed species";
        EXPECT_EQ(run.savedSameKills[0], 0) << "no wild monster of the starter's species lives here";
        run.kills = kills;
        run.hero = HeroPosition();
        return run;
    };

    FirstRun first = play();
    Fresh();
    FirstRun second = play();
    EXPECT_TRUE(first == second) << "the same seed must play the same game";
    EXPECT_FALSE(first.kills.empty());
}

// --- a lost battle ------------------------------------------------------------------------------------

struct LostRun {
    float lastPetFell = 0, reviveShown = 0, healedAt = 0;
    std::vector<Kill> kills;
    std::vector<float> monsterHealth;
    bool operator==(const LostRun&) const = default;
};

// A returning player whose only pet was left nearly beaten walks into the
// strongest group of the first land without healing.
TEST_F(BattleScenarios, WhenEveryPetFallsTheBattleIsLostAndTheReviveScreenOpens) {
    auto play = [this]() -> LostRun {
        LostRun run;
        Start(Seeded(5));
        game->SetPaused(true);  // sent to the background: the collection is written
        game.reset();
        auto saved = game::SaveSystem::LoadData<game::SaveDataCollection>(game::PathSave::Collection());
        EXPECT_TRUE(saved && saved->hpCurrent);
        if (!saved || !saved->hpCurrent) return run;
        (*saved->hpCurrent)[0] = 1.0f;
        EXPECT_TRUE(game::SaveSystem::SaveData(*saved, game::PathSave::Collection()));
        platform::Prefs::SetInt("tutorial_battle", 3);  // the tutorial battle was won before

        Start(Seeded(5));
        // The healing point he starts on heals the pet as soon as it is there.
        game::DataMyCollection& record = Gm().myCollectionDatas[0];
        EXPECT_TRUE(Until([&] { return record.hpCurrent == record.maxHp; }, 5.0f));
        // Out of it, nearly beaten again (the earlier fight, as the save had it), and
        // straight on into the strongest group.
        BattleArea& area = Area(0, 2);
        const Vector3 from = HeroPosition();
        EXPECT_TRUE(WalkTo(from + (area.GetNode().Position() - from).Normalized() * 3.0f));
        record.hpCurrent = 1.0f;
        EXPECT_TRUE(WalkTo(area.GetNode().Position()));
        EXPECT_TRUE(area.isFight);
        EXPECT_TRUE(Until([&] { return Pets().front()->dead; }, 60.0f));
        run.lastPetFell = clock;
        EXPECT_EQ(Gc().gameState, game::GameState::UIShow);
        EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::UIShow);
        EXPECT_FALSE(area.isFight);
        EXPECT_EQ(area.statusBattle, StatusBattle::MonsterNormal) << "the group stays";
        for (MonsterControl* m : area.MonsterAlive()) EXPECT_EQ(m->statePet, game::StatePet::RunAround);
        EXPECT_TRUE(Until([&] { return game::UIManager::ins->current == game::MenuUI::Revive; }, 3.0f));
        run.reviveShown = clock;
        EXPECT_NEAR(run.reviveShown - run.lastPetFell, 1.0f, 2.5f * Step);
        // The hero waits on the revive screen: the joystick does nothing.
        const Vector3 at = HeroPosition();
        Walk({1, 0}, 1.0f);
        EXPECT_LT(Flat(HeroPosition(), at), 0.01f);
        Wait(3.0f);
        for (MonsterControl* m : area.MonsterAlive()) run.monsterHealth.push_back(m->health);
        run.kills = kills;

        // The revive screen is up and is the only way on.
        game::UIRevive* revive = game::UIManager::ins->revive;
        EXPECT_TRUE(revive != nullptr && revive->Showing());
        if (revive == nullptr) return run;
        EXPECT_TRUE(revive->GetNode().ActiveInHierarchy());
        // No video to watch: the video choice brings nobody back.
        EXPECT_TRUE(revive->btnRevive->Click());
        Wait(0.5f);
        EXPECT_TRUE(revive->Showing());
        EXPECT_TRUE(Pets().front()->dead);
        EXPECT_EQ(Gc().gameState, game::GameState::UIShow);

        EXPECT_TRUE(revive->btnHealingPoint->Click());
        EXPECT_FALSE(revive->Showing());
        EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::GamePlay);
        EXPECT_LT(Flat(HeroPosition(), Map().GetAreaRevive()), 0.01f);
        EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
        EXPECT_EQ(Gc().gameState, game::GameState::None);
        EXPECT_TRUE(Pets().front()->dead) << "the screen itself heals nobody";
        // The healing point he stands in brings the squad back.
        EXPECT_TRUE(Until([&] { return !Pets().front()->dead; }, 2.0f));
        run.healedAt = clock;
        EXPECT_FLOAT_EQ(Gm().myCollectionDatas[0].hpCurrent, Gm().myCollectionDatas[0].maxHp);
        // And he can walk again.
        const Vector3 back = HeroPosition();
        Walk({1, 0}, 0.5f);
        EXPECT_GT(Flat(HeroPosition(), back), 0.5f);
        return run;
    };

    LostRun first = play();
    Fresh();
    LostRun second = play();
    EXPECT_TRUE(first == second) << "the same seed must play the same game";
}

}  // namespace
