// The loop of play from a fresh folder, driven only by the joystick and by presses
// of widgets by name, as a player would: the first battle, the first taming, the
// first gate paid over two visits with a restart between, the lands walked through
// gate by gate, a treasure claimed on the way, a battle lost in the strongest land
// and the way back through the healing point, and the teleport gate to the second map.
#include "GameFixture.h"

#include "activities/PopTreasure.h"
#include "battle/BattleArea.h"
#include "data/DataMyCollection.h"
#include "data/MapData.h"
#include "data/PathSave.h"
#include "data/SaveLandMap.h"
#include "data/SaveSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPress.h"
#include "ui/MenuUI.h"
#include "ui/PopTame.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "world/Gate.h"
#include "world/GateTele.h"
#include "world/HealthArea.h"
#include "world/LandControl.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using game::BattleArea;
using game::MenuUI;
using game::StatusBattle;
using platform::Vector3;
using platform::ui::FindWidget;
using platform::ui::PressResult;
using platform::ui::PressWidget;

class LoopOfPlay : public testsupport::GameFixture {
protected:
    // Every video plays to its end: the video path of the gates and the treasure's
    // claim are a player's own choices.
    game::GameOptions Options() {
        game::GameOptions options;
        options.seed = 5;
        options.adPolicy = platform::services::AdPolicy::Reward;
        return options;
    }
    game::LandControl& Land(size_t land) const { return *Map().allLandInMap.at(land); }
    game::Gate& GateOf(size_t land) const { return *Land(land).allGateInLand.at(0); }
    bool Press(const std::string& name) { return PressWidget(game->GetScene(), name) == PressResult::Pressed; }
    bool Shows(const std::string& name) { return FindWidget(game->GetScene(), name) != nullptr; }
    static MenuUI Screen() { return game::UIManager::ins->current; }

    // What the map's own file holds, read from the data folder.
    game::SaveLandMap MapFile(size_t map) const {
        auto saved = game::SaveSystem::LoadData<game::SaveLandMap>(game::PathSave::Map(Gm().mapData.at(map).nameMap));
        EXPECT_TRUE(saved.has_value()) << "no file for map " << map + 1;
        return saved.value_or(game::SaveLandMap{});
    }

    // A countdown of the HUD read as a player reads it: "mm:ss", or nothing when hidden.
    std::optional<int> Countdown(const std::string& name) {
        platform::Node* node = FindWidget(game->GetScene(), "GamePlay/" + name);
        if (node == nullptr) return std::nullopt;
        const std::string& text = node->GetComponent<platform::ui::Text>()->text;
        return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
    }

    // One frame; a treasure that comes up on the way is claimed (the first) or given
    // up, and a tamed monster is closed or sent on, as the popup offers.
    void Tick() {
        game->Frame(Step);
        if (Shows("PopTreasure/BtnClaim")) {
            if (claims == 0) {
                ClaimTreasure();
            } else {
                EXPECT_TRUE(Press("PopTreasure/BtnLoseIt"));
            }
        }
        if (!answerTaming) return;
        if (Shows("PopTame/BtnClose")) Press("PopTame/BtnClose");
        if (Shows("PopTame/BtnCollection")) Press("PopTame/BtnCollection");
        // A tamed monster sent to the collection starts the collection step: its
        // button opens the book on the new monster; a look, and the book is closed.
        if (Shows("BtnTutorialInventory")) Press("BtnTutorialInventory");
        if (Screen() == MenuUI::Inventory) Press("Inventory/Header/BtnClose");
    }

    // The claim: a video, the box's coins fly to him, the drawn bonus's countdown
    // comes up on the HUD and runs.
    void ClaimTreasure() {
        game::PopTreasure& popup = *game::PopupManager::ins->treasure;
        const int bonus = popup.RanTreasure();
        const int boxCoins = popup.TotalCoin();
        const int coins = Gm().Coin();
        ASSERT_TRUE(Press("PopTreasure/BtnClaim"));
        ++claims;
        for (int i = 0; i < static_cast<int>(60.0f / Step) && popup.Showing(); ++i) game->Frame(Step);
        ASSERT_FALSE(popup.Showing()) << "the claim closes the popup";
        const std::string names[] = {"TimeCoin", "TimeDmg", "TimeSpeed"};
        const int length = bonus == 0 ? 300 : 180;
        for (int other = 0; other < 3; ++other) {
            if (other != bonus) {
                EXPECT_FALSE(Countdown(names[other])) << names[other] << " was not drawn";
            }
        }
        const std::optional<int> first = Countdown(names[bonus]);
        ASSERT_TRUE(first) << names[bonus] << " shows its countdown";
        EXPECT_GE(*first, length - 1);
        EXPECT_LE(*first, length);
        Seconds(3.0f);
        const std::optional<int> later = Countdown(names[bonus]);
        ASSERT_TRUE(later);
        EXPECT_NEAR(*later, *first - 3, 1) << "the countdown runs";
        EXPECT_GT(boxCoins, 0) << "the box holds the coins its battle dropped";
        EXPECT_GT(Gm().Coin(), coins) << "they fell to him";
    }

    bool Until(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Step); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    // Steers the joystick at `target` until the hero stands within `reach`.
    bool WalkTo(Vector3 target, float reach = 0.5f, float seconds = 25.0f) {
        return SteerTo(target, reach, seconds, [this] { Tick(); });
    }
    // Fights the areas of a land that hold monsters, one after the other, until
    // `enough`. A lost battle ends it: he goes back to the healing point.
    void FightIn(size_t land, const std::function<bool()>& enough) {
        for (int round = 0; round < 6 && !enough(); ++round) {
            for (BattleArea* area : Land(land).allBattleAreas) {
                if (enough()) return;
                if (area->statusBattle != StatusBattle::MonsterNormal) continue;
                WalkTo(area->GetNode().Position(), 0.8f);
                Until([&] { return area->statusBattle == StatusBattle::Clear || Screen() == MenuUI::Revive; }, 60.0f);
                if (Screen() == MenuUI::Revive) {
                    ++defeats;
                    return;
                }
                Until([&] { return !Hero().BusyTime(); }, 10.0f);
                Until([] { return false; }, 2.5f);  // the coins fly in
            }
            if (!enough()) Until([] { return false; }, 31.0f);  // the next groups arrive
        }
    }
    // Walks from where he stands to a land's gate and stands in its arch.
    void IntoGate(size_t land) {
        game::Gate& gate = GateOf(land);
        const Vector3 toward = gate.landOpen->GetNode().Position() - gate.GetNode().Position();
        ASSERT_TRUE(WalkTo(gate.GetNode().Position() - toward.Normalized() * 2.5f))
            << "on the way to the gate of land " << land << " from " << HeroPosition().x << "," << HeroPosition().z;
        ASSERT_TRUE(WalkTo(gate.GetNode().Position(), 0.4f));
        ASSERT_TRUE(Until([&] { return gate.canvas->ActiveSelf(); }, 1.0f)) << "the choice panel comes up";
    }
    void OutOfGate(size_t land) {
        game::Gate& gate = GateOf(land);
        const Vector3 toward = gate.landOpen->GetNode().Position() - gate.GetNode().Position();
        WalkTo(gate.GetNode().Position() - toward.Normalized() * 3.0f);
    }
    bool OnAHealingPoint() const {
        std::vector<game::HealthArea*> points;
        game->GetScene().Root().GetComponentsInChildren(points);
        for (game::HealthArea* point : points) {
            if (point->PlayerInside()) return true;
        }
        return false;
    }
    bool SquadAtFullHealth() const {
        if (Pets().empty()) return false;
        for (game::Pet* pet : Pets()) {
            if (pet->dead || pet->dataMyCollection->hpCurrent < pet->dataMyCollection->maxHp) return false;
        }
        return true;
    }

    int defeats = 0;
    int claims = 0;
    bool answerTaming = true;  // off while the test looks at a taming popup itself
};

TEST_F(LoopOfPlay, FromTheFirstBattleToTheSecondMap) {
    Start(Options());
    ASSERT_EQ(Gm().mapChoice, 1);
    ASSERT_FALSE(GateOf(0).GetNode().ActiveSelf()) << "the gate waits for the first battle to be won";
    ASSERT_FALSE(Gm().mapData.at(1).locationCanGo);

    // The first battle, and the first taming: with a free slot the new monster is
    // already in the squad and the popup only says so.
    BattleArea& first = *Land(0).allBattleAreas.at(0);
    ASSERT_TRUE(WalkTo(first.GetNode().Position(), 0.8f));
    std::string waiting;  // the species lying under the taming marker
    ASSERT_TRUE(Until([&] {
        if (!first.MonsterWaitTame().empty()) waiting = first.MonsterWaitTame().front()->dataMonster->GetName(false);
        return first.statusBattle == StatusBattle::Clear;
    }, 60.0f));
    ASSERT_FALSE(waiting.empty()) << "a beaten monster of a species not owned waits to be tamed";
    game::PopTame* tame = game::PopupManager::ins->tame;
    answerTaming = false;
    for (int i = 0; i < static_cast<int>(15.0f / Step) && !tame->Showing(); ++i) {
        game->Frame(Step);
        if (tame->Showing()) break;
        for (game::MonsterControl* m : first.MonsterWaitTame()) {
            WalkTo(m->GetNode().Position(), 1.5f, 0.1f);
            break;
        }
    }
    ASSERT_TRUE(tame->Showing()) << "the beaten monster of a new species was tamed";
    EXPECT_EQ(FindWidget(game->GetScene(), "PopTame/Panel/txtName")->GetComponent<platform::ui::Text>()->text, waiting);
    EXPECT_TRUE(Shows("PopTame/BtnClose"));
    EXPECT_FALSE(Shows("PopTame/BtnAddTeam"));
    EXPECT_FALSE(Shows("PopTame/BtnCollection"));
    EXPECT_FALSE(Shows("PopTame/BtnEvolve"));
    ASSERT_GE(Gm().squadPetUse[1].idPet, 0) << "already in the squad";
    EXPECT_EQ(Gm().monsterDatas[static_cast<size_t>(Gm().squadPetUse[1].idPet)].GetName(false), waiting);
    EXPECT_TRUE(Shows("GamePlay/BoxUIInfoPet 1")) << "the play screen shows the new squad member's box";
    ASSERT_TRUE(Press("PopTame/BtnClose"));
    answerTaming = true;
    EXPECT_FALSE(Hero().BusyTime());
    Until([] { return false; }, 3.0f);  // the coins fly in

    // The first gate, paid in two visits with a restart between.
    ASSERT_TRUE(GateOf(0).GetNode().ActiveSelf()) << "the won battle shows the gate";
    const int price = GateOf(0).gateData->coinRequired;
    ASSERT_GT(Gm().Coin(), 0);
    ASSERT_LT(Gm().Coin(), price) << "the first battle does not pay the whole gate";
    IntoGate(0);
    ASSERT_TRUE(Press("BtnPayCoin"));
    Until([] { return false; }, 1.5f);
    OutOfGate(0);
    const int paid = GateOf(0).gateData->coinCurrent;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Gm().Coin(), 0);
    {
        game::SaveLandMap file = MapFile(0);
        ASSERT_TRUE(file.gateDatas && file.gateDatas->at(0) && file.gateDatas->at(0)->at(0));
        EXPECT_EQ(file.gateDatas->at(0)->at(0)->coinCurrent, paid) << "the map file keeps what was paid";
    }

    Start(Options());
    ASSERT_TRUE(GateOf(0).GetNode().ActiveSelf()) << "after a restart the gate is still there";
    EXPECT_EQ(GateOf(0).gateData->coinCurrent, paid);
    FightIn(0, [&] { return Gm().Coin() >= price - paid; });
    ASSERT_GE(Gm().Coin(), price - paid);
    IntoGate(0);
    ASSERT_TRUE(Press("BtnPayCoin"));
    ASSERT_TRUE(Until([&] { return Map().dataMap->tileMapDatas[1].isOpen; }, 3.0f));
    EXPECT_FALSE(GateOf(0).GetNode().ActiveSelf());
    EXPECT_TRUE(MapFile(0).isOpen->at(1)) << "the opening is saved";

    // Into the opened land, then on, gate by gate, opened by video, to the last.
    const size_t lands = Map().allLandInMap.size();
    for (size_t land = 1; land < lands; ++land) {
        Until([&] { return Land(land).GetNode().ActiveSelf(); }, 1.0f);
        ASSERT_TRUE(WalkTo(Land(land).GetNode().Position(), 1.0f)) << "into land " << land;
        if (land == 1) FightIn(1, [&] { return claims > 0; });
        if (land + 1 == lands) break;
        IntoGate(land);
        const int before = Gm().Coin();
        ASSERT_TRUE(Press("BtnWatchVideo"));
        ASSERT_TRUE(Until([&] { return Map().dataMap->tileMapDatas[land + 1].isOpen; }, 5.0f)) << "land " << land + 1;
        EXPECT_GE(Gm().Coin(), before) << "a video never costs coins";
    }
    EXPECT_EQ(claims, 1) << "a treasure box was claimed on the way";

    // The last land's groups are far above a young squad: it falls there, and the
    // way back through the healing point brings it back.
    const size_t last = lands - 1;
    FightIn(last, [&] { return defeats > 0; });
    ASSERT_EQ(defeats, 1) << "a battle was lost";
    for (game::Pet* pet : Pets()) EXPECT_TRUE(pet->dead);
    ASSERT_TRUE(Press("Revive/Panel/BtnHealingPoint"));
    EXPECT_TRUE(Until([&] { return OnAHealingPoint() && SquadAtFullHealth(); }, 3.0f))
        << "back on a healing point, the squad stands again at full health";
    EXPECT_EQ(Screen(), MenuUI::GamePlay);

    // The teleport gate.
    ASSERT_TRUE(WalkTo(Land(last).GetNode().Position(), 1.0f));
    auto* tele = game->GetScene().FindObjectOfType<game::GateTele>();
    ASSERT_NE(tele, nullptr);
    WalkTo(tele->GetNode().Position(), 0.3f);  // he is taken as he steps into its ring
    ASSERT_TRUE(Until([] { return Screen() == MenuUI::ChoiceMap; }, 4.0f));
    EXPECT_TRUE(MapFile(1).locationCanGo) << "map 2 unlocked in its file";
    ASSERT_TRUE(Press("BtnMap2"));
    ASSERT_TRUE(Until([this] { return HeroFree() && Gm().mapChoice == 2; }, 15.0f));
    EXPECT_EQ(Map().dataMap, &Gm().mapData[1]);

    Start(Options());
    EXPECT_EQ(Gm().mapChoice, 2) << "the save starts him on map 2";
    EXPECT_TRUE(Gm().mapData[1].locationCanGo);
}

}  // namespace
