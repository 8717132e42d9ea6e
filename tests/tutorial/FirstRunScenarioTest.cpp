// A new player's first minutes on the real game, driven only as a finger would:
// the joystick and presses of widgets by name. The tutorial walks from the drag
// hint through the first battle, the evolve overlay that follows it, the first
// taming, the gate and the healing point, to the collection step that the first
// taming with a full squad starts. Then the same walk with a restart at each point
// where a player may quit: what the preference store holds, what the next start
// shows, and that the walk still finishes from there.
#include "../e2e/GameFixture.h"

#include "battle/BattleArea.h"
#include "battle/BattleTutorial.h"
#include "battle/EnemyMonster.h"
#include "core/Prefs.h"
#include "data/MonsterData.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialController.h"
#include "tutorial/Tu_DragMove.h"
#include "tutorial/Tu_Evolve.h"
#include "tutorial/Tu_Invetory.h"
#include "ui/MenuUI.h"
#include "ui/PopEvolve.h"
#include "ui/PopTame.h"
#include "ui/PopupManager.h"
#include "ui/SelectReplacePet.h"
#include "ui/BoxPet.h"
#include "ui/UIInventory.h"
#include "ui/UIManager.h"
#include "world/Gatetutorial.h"
#include "world/HealthAreaTutorial.h"
#include "world/LandControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using State = game::TutorialNode::State;
using platform::Vector3;
using platform::ui::FindWidget;
using platform::ui::PressResult;
using platform::ui::PressWidget;

class FirstRun : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        keepTutorialOverlays = true;
    }

    game::TutorialController& T() const { return *game::TutorialController::ins; }
    static bool Shown(const platform::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
    bool DragShown() const { return Shown(&T().move.dragMove->GetNode()); }
    bool EvolveShown() const { return Shown(&T().evolve.tuEvolve->GetNode()); }
    bool CollectionShown() const { return Shown(&T().inventory.invetory->GetNode()); }
    static int Saved(const char* key) { return platform::Prefs::GetInt(key, 0); }
    bool Press(const std::string& name) { return PressWidget(game->GetScene(), name) == PressResult::Pressed; }
    bool Shows(const std::string& name) { return FindWidget(game->GetScene(), name) != nullptr; }
    game::GameState GameState() const { return Gc().gameState; }

    template <typename T>
    T& InMap() const {
        T* found = game->GetScene().FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    game::PopTame& Tame() const { return *game::PopupManager::ins->tame; }
    bool Owned(int id) const { return Gm().myCollectionDatas.at(static_cast<size_t>(id)).unlock; }

    // Steers the joystick straight at `target` until the hero stands within `reach`.
    bool WalkTo(Vector3 target, float reach = 0.5f, float seconds = 20.0f) {
        return SteerTo(target, reach, seconds, [this] { game->Frame(Step); });
    }

    // A beaten monster of a species not owned yet, lying in an area of the first land.
    game::MonsterControl* WaitingNew() const {
        for (game::BattleArea* area : Map().allLandInMap.at(0)->allBattleAreas) {
            for (game::MonsterControl* m : area->MonsterWaitTame()) {
                if (m->dataMonster != nullptr && !Owned(m->dataMonster->idMonster)) return m;
            }
        }
        return nullptr;
    }
    game::BattleArea* AreaWithNewSpecies() const {
        for (game::BattleArea* area : Map().allLandInMap.at(0)->allBattleAreas) {
            if (area->statusBattle != game::StatusBattle::MonsterNormal) continue;
            for (game::MonsterControl* m : area->MonsterAlive()) {
                if (m->dataMonster != nullptr && !Owned(m->dataMonster->idMonster)) return area;
            }
        }
        return nullptr;
    }

    // Fights in the first land until a monster of a new species lies beaten, walks up
    // to it and waits for the taming popup.
    void TameANewSpecies() {
        for (int attempt = 0; attempt < 8 && !Tame().Showing(); ++attempt) {
            // A cleared area may leave a treasure box first; its popup is let go.
            if (Shows("PopTreasure/BtnLoseIt")) {
                ASSERT_TRUE(Press("PopTreasure/BtnLoseIt"));
                RunUntil([&] { return !Hero().BusyTime(); }, 5 * 60);
            }
            if (game::MonsterControl* waiting = WaitingNew()) {
                WalkTo(waiting->GetNode().Position(), 1.5f, 10.0f);
                RunUntil([&] { return Tame().Showing(); }, 4 * 60);
                continue;
            }
            if (game::BattleArea* area = AreaWithNewSpecies()) {
                ASSERT_TRUE(WalkTo(area->GetNode().Position(), 0.8f));
                RunUntil([&] { return area->statusBattle == game::StatusBattle::Clear; }, 60 * 60);
                RunUntil([&] { return Hero().BusyTime() || WaitingNew() != nullptr; }, 3 * 60);
                continue;
            }
            Seconds(31.0f);  // the next groups arrive
        }
        ASSERT_TRUE(Tame().Showing()) << "a monster of a new species was tamed";
    }

    // The hint's arrow stands in the map scene over `target`, and the one on the
    // ground by the hero, while he is still far, turns to it.
    void ExpectArrowOver(const platform::Node* hint, const platform::Node& target) {
        Frames(1);
        auto* keeper = hint->GetComponent<game::TutorialArrow>();
        ASSERT_NE(keeper, nullptr);
        platform::Node* arrow = keeper->Arrow();
        ASSERT_NE(arrow, nullptr) << "the hint has its arrow in the world";
        EXPECT_TRUE(arrow->IsDescendantOf(&Map().GetNode())) << "it lives in the map scene";
        EXPECT_TRUE(arrow->ActiveInHierarchy());
        const platform::Node* head = arrow->FindChild("Head");
        ASSERT_NE(head, nullptr);
        EXPECT_LT(Flat(head->Position(), target.Position()), 0.01f) << "straight over the target";
        EXPECT_GT(head->Position().y, target.Position().y + 2.0f);
        const float far = Flat(HeroPosition(), target.Position());
        EXPECT_EQ(head->ActiveInHierarchy(), far > game::TutorialArrow::HeadHidesWithin);
        const platform::Node* pointer = keeper->Pointer();
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(pointer->ActiveInHierarchy(), far > game::TutorialArrow::PointerHidesWithin);
        if (!pointer->ActiveInHierarchy()) return;
        Vector3 way = target.Position() - HeroPosition();
        way.y = 0;
        Vector3 facing = pointer->Forward();
        facing.y = 0;
        EXPECT_GT(Vector3::Dot(way.Normalized(), facing.Normalized()), 0.99f) << "the ground arrow turns to the target";
        EXPECT_LT(Flat(pointer->Position(), HeroPosition()), 2.5f) << "by the hero's feet";
        EXPECT_LT(Flat(pointer->Position(), target.Position()), far) << "on the way, not behind him";
    }
    void ExpectNoArrow(const platform::Node* hint, game::TutorialArrow::Aim aim) {
        Frames(2);
        EXPECT_EQ(hint->GetComponent<game::TutorialArrow>()->Arrow(), nullptr);
        EXPECT_EQ(Map().GetNode().FindDescendant(game::TutorialArrow::NodeName(aim)), nullptr)
            << "the arrow has left the map scene";
    }

    // The stages of the walk, each one picking up from whatever a restart left.
    void Move() {
        if (T().move.state != State::End) {
            ASSERT_TRUE(DragShown());
            ASSERT_TRUE(Press("BtnTutorialMove"));
        }
        EXPECT_FALSE(DragShown());
        EXPECT_TRUE(Shown(game::UIManager::ins->joyStick));
        EXPECT_NE(T().battle.state, State::None) << "ending the move step starts the battle step";
        if (T().battle.state == State::Start) {
            ExpectArrowOver(T().battle.arrow, InMap<game::BattleTutorial>().GetNode());
        }
    }
    void EnterBattle() {
        if (T().battle.state == State::End) return;
        game::BattleTutorial& battle = InMap<game::BattleTutorial>();
        ASSERT_FALSE(battle.MonsterAlive().empty()) << "the tutorial battle has its monsters";
        ASSERT_TRUE(WalkTo(battle.GetNode().Position(), 0.4f));
        ASSERT_TRUE(RunUntil([&] { return battle.isFight; }, 120));
        EXPECT_EQ(T().battle.state, State::Running);
        EXPECT_FALSE(Shown(T().battle.arrow)) << "the hint goes once the fight begins";
        ExpectNoArrow(T().battle.arrow, game::TutorialArrow::Aim::BattleArea);
    }
    void WinBattle() {
        if (T().battle.state == State::End) return;
        game::BattleTutorial& battle = InMap<game::BattleTutorial>();
        if (!battle.isFight) {
            ASSERT_TRUE(WalkTo(battle.GetNode().Position(), 0.4f));
        }
        EXPECT_TRUE(T().Immortal());
        ASSERT_TRUE(RunUntil([&] { return T().battle.state == State::End; }, 60 * 60)) << "the tutorial battle is won";
        EXPECT_FALSE(T().Immortal());
        EXPECT_TRUE(Shown(&InMap<game::Gatetutorial>().GetNode())) << "winning shows the tutorial gate";
        EXPECT_TRUE(Shown(T().unlockNew.unlockNew));
        ExpectArrowOver(T().unlockNew.unlockNew, InMap<game::Gatetutorial>().GetNode());
    }
    // The first pet can evolve the moment the tutorial battle is won.
    void Evolve() {
        if (T().evolve.state == State::End) return;
        ASSERT_TRUE(RunUntil([&] { return EvolveShown(); }, 60));
        EXPECT_EQ(GameState(), game::GameState::Tutorial) << "the overlay holds the game";
        ASSERT_TRUE(Press("BtnTutorialEvolve"));
        EXPECT_FALSE(EvolveShown());
        EXPECT_TRUE(T().completeEvolve);
        Seconds(0.6f);  // the popup grows in
        EXPECT_TRUE(game::PopupManager::ins->evolve->Showing());
        ASSERT_TRUE(Press("PopEvolve/Bg/BtnClose"));
        EXPECT_EQ(GameState(), game::GameState::None) << "closing the popup gives the joystick back";
    }
    // The first taming: a free slot takes the monster straight into the squad.
    void FirstTaming() {
        if (Gm().squadPetUse.at(1).idPet != -1) return;
        TameANewSpecies();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Shows("PopTame/BtnClose"));
        EXPECT_FALSE(Shows("PopTame/BtnCollection"));
        EXPECT_NE(Gm().squadPetUse.at(1).idPet, -1) << "already in the squad";
        ASSERT_TRUE(Press("PopTame/BtnClose"));
        EXPECT_EQ(T().inventory.state, State::None) << "a taming with a free slot does not start the collection step";
    }
    void Gate() {
        game::Gatetutorial& gate = InMap<game::Gatetutorial>();
        ASSERT_TRUE(Shown(&gate.GetNode()));
        const Vector3 at = gate.GetNode().Position();
        ASSERT_TRUE(WalkTo({at.x - 3.5f, 0, at.z}));  // straight in front of the arch
        ASSERT_TRUE(WalkTo(at, 0.4f));
        ASSERT_TRUE(RunUntil([&] { return Shows("BtnPayCoin"); }, 60)) << "the gate offers its choice";
        ASSERT_TRUE(Press("BtnPayCoin"));
        EXPECT_EQ(T().unlockNew.state, State::End) << "paying at the gate ends the unlock step";
        EXPECT_FALSE(Shown(T().unlockNew.unlockNew));
        EXPECT_EQ(T().healling.state, State::Start);
        EXPECT_TRUE(Shown(T().healling.healling));
        EXPECT_FALSE(T().CanShowHeallingButton());
        ExpectNoArrow(T().unlockNew.unlockNew, game::TutorialArrow::Aim::Gate);
        ExpectArrowOver(T().healling.healling, InMap<game::HealthAreaTutorial>().GetNode());
        Seconds(1.5f);  // the coins fly in
        ASSERT_TRUE(WalkTo({at.x - 3.5f, 0, at.z}));
    }
    void Heal() {
        const Vector3 at = InMap<game::HealthAreaTutorial>().GetNode().Position();
        // A start puts the hero on this very point: he steps off to walk in.
        if (Flat(HeroPosition(), at) < 3.0f) {
            ASSERT_TRUE(WalkTo({at.x, 0, at.z - 4.0f}));
        }
        ASSERT_TRUE(WalkTo(at, 0.3f));
        Frames(2);
        EXPECT_EQ(T().healling.state, State::End) << "reaching the healing point ends the healing step";
        EXPECT_FALSE(Shown(T().healling.healling));
        ExpectNoArrow(T().healling.healling, game::TutorialArrow::Aim::HealingPoint);
        EXPECT_EQ(game::Prefs::FIRSTSTART(), 1);
        EXPECT_TRUE(T().CanShowHeallingButton());
    }
    // The first taming with the squad full offers only the collection.
    void OfferCollection() {
        if (T().inventory.state != State::None) return;
        TameANewSpecies();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(Shows("PopTame/BtnCollection"));
        EXPECT_FALSE(Shows("PopTame/BtnAddTeam"));
        EXPECT_FALSE(Shows("PopTame/BtnClose"));
        const int remembered = Saved("PetInventoryTutorial");
        EXPECT_TRUE(Owned(remembered)) << "the step remembers the monster just tamed";
        EXPECT_NE(Gm().squadPetUse.at(0).idPet, remembered);
        EXPECT_NE(Gm().squadPetUse.at(1).idPet, remembered);
    }
    void SendToCollection() {
        if (Shows("PopTame/BtnCollection")) {
            ASSERT_TRUE(Press("PopTame/BtnCollection"));
        }
        ASSERT_TRUE(CollectionShown());
        EXPECT_EQ(GameState(), game::GameState::Tutorial);
        EXPECT_FALSE(Shows("GamePlay/BtnInventory")) << "the way into the collection waits for this step";
    }
    void OpenCollection() {
        ASSERT_TRUE(Press("BtnTutorialInventory"));
        EXPECT_FALSE(CollectionShown());
        EXPECT_EQ(T().inventory.state, State::End);
        EXPECT_EQ(Saved("book_tutorial"), 1);
        EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::Inventory);
        game::BoxPet* picked = game::UIManager::ins->inventory->selectReplacePet->monsterSelect;
        ASSERT_NE(picked, nullptr) << "the collection opens on the new monster";
        EXPECT_EQ(picked->monsterData->idMonster, Saved("PetInventoryTutorial"));
        Seconds(0.5f);
        ASSERT_TRUE(Press("Inventory/Header/BtnClose"));
        Seconds(0.5f);
        EXPECT_EQ(GameState(), game::GameState::None) << "closing the collection gives the joystick back";
        EXPECT_TRUE(Shows("GamePlay/BtnInventory"));
    }

    using Stage = void (FirstRun::*)();
    static inline const std::vector<Stage> stages = {
        &FirstRun::Move,  &FirstRun::EnterBattle,     &FirstRun::WinBattle,        &FirstRun::Evolve,
        &FirstRun::FirstTaming, &FirstRun::Gate,      &FirstRun::Heal,             &FirstRun::OfferCollection,
        &FirstRun::SendToCollection, &FirstRun::OpenCollection};

    // Runs the stages from `from` on; false when one failed.
    bool RunStages(size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            SCOPED_TRACE("stage " + std::to_string(i));
            (this->*stages[i])();
            if (HasFatalFailure()) return false;
        }
        return true;
    }
};

TEST_F(FirstRun, ANewPlayerIsLedFromTheDragHintToTheCollection) {
    Start();
    ASSERT_TRUE(DragShown()) << "the drag hint greets a first start";
    EXPECT_EQ(Saved("tutorial_move"), 1);
    EXPECT_FALSE(T().CanShowEvolve());
    EXPECT_FALSE(T().CanShowHeallingButton());
    EXPECT_FALSE(Shows("GamePlay/BtnInventory"));
    RunStages(0, stages.size());
    for (const char* key : {"tutorial_move", "tutorial_battle", "tutorial_unlock_new", "tutorial_healing",
                            "tutorial_evolve", "tutorial_inventory"}) {
        EXPECT_EQ(Saved(key), 3) << key;
    }
    if (HasFatalFailure()) return;

    // The gate the tutorial led to opens once the rest of its price is fought for.
    game::Gatetutorial& gate = InMap<game::Gatetutorial>();
    const int owed = gate.gateData->coinRequired - gate.gateData->coinCurrent;
    ASSERT_GT(owed, 0) << "the first visit does not pay the whole gate";
    for (int round = 0; round < 8 && Gm().Coin() < owed; ++round) {
        for (game::BattleArea* area : Map().allLandInMap.at(0)->allBattleAreas) {
            if (area->statusBattle != game::StatusBattle::MonsterNormal || Gm().Coin() >= owed) continue;
            ASSERT_TRUE(WalkTo(area->GetNode().Position(), 0.8f));
            RunUntil([&] { return area->statusBattle == game::StatusBattle::Clear; }, 60 * 60);
            Seconds(3.0f);  // the coins fly in, a box may come up
            if (Shows("PopTreasure/BtnLoseIt")) {
                ASSERT_TRUE(Press("PopTreasure/BtnLoseIt"));
            }
            if (Tame().Showing()) {
                ASSERT_TRUE(Press("PopTame/BtnCollection"));
            }
        }
        if (Gm().Coin() < owed) Seconds(31.0f);  // the next groups arrive
    }
    ASSERT_GE(Gm().Coin(), owed);
    const Vector3 at = gate.GetNode().Position();
    ASSERT_TRUE(WalkTo({at.x - 3.5f, 0, at.z}));
    ASSERT_TRUE(WalkTo(at, 0.4f));
    ASSERT_TRUE(RunUntil([&] { return Shows("BtnPayCoin"); }, 60));
    ASSERT_TRUE(Press("BtnPayCoin"));
    const int land = gate.gateData->indexLandOpen;
    EXPECT_TRUE(RunUntil([&] { return Map().dataMap->tileMapDatas.at(static_cast<size_t>(land)).isOpen; }, 5 * 60))
        << "the gate opened its land";
    EXPECT_EQ(T().healling.state, State::End) << "and the tutorial stays finished";
}

// A restart after each stage: what the store holds, what shows at the next start,
// and that the walk finishes from there.
TEST_F(FirstRun, ARestartAnywhereResumesWhereItStoppedAndNeverStrandsThePlayer) {
    struct Case {
        const char* what;
        size_t stagesBefore;
        int move, battle, unlock, heal, evolve, inventory, firstStart;
        bool drag, arrow, unlockHint, healHint, evolveOverlay, collectionOverlay, gate;
    };
    // clang-format off
    const Case cases[] = {
        {"quit on the drag hint",            0, 1, 0, 0, 0, 0, 0, 0,  true,  false, false, false, false, false, false},
        {"quit on the way to the battle",    1, 3, 1, 0, 0, 0, 0, 0,  false, true,  false, false, false, false, false},
        {"quit while fighting",              2, 3, 2, 0, 0, 0, 0, 0,  false, false, false, false, false, false, false},
        {"quit on the evolve overlay",       3, 3, 3, 1, 0, 1, 0, 0,  false, false, true,  false, true,  false, true},
        {"quit after the first taming",      5, 3, 3, 1, 0, 3, 0, 0,  false, false, true,  false, false, false, true},
        {"quit after paying at the gate",    6, 3, 3, 3, 1, 3, 0, 0,  false, false, false, true,  false, false, true},
        {"quit after the healing point",     7, 3, 3, 3, 3, 3, 0, 1,  false, false, false, false, false, false, true},
        {"quit on the collection offer",     8, 3, 3, 3, 3, 3, 1, 1,  false, false, false, false, false, true,  true},
        {"quit on the collection overlay",   9, 3, 3, 3, 3, 3, 1, 1,  false, false, false, false, false, true,  true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();
        std::filesystem::remove_all(dataDir);
        Start();
        if (!RunStages(0, c.stagesBefore)) return;
        Start();  // the same data folder: a restart
        EXPECT_EQ(Saved("tutorial_move"), c.move);
        EXPECT_EQ(Saved("tutorial_battle"), c.battle);
        EXPECT_EQ(Saved("tutorial_unlock_new"), c.unlock);
        EXPECT_EQ(Saved("tutorial_healing"), c.heal);
        EXPECT_EQ(Saved("tutorial_evolve"), c.evolve);
        EXPECT_EQ(Saved("tutorial_inventory"), c.inventory);
        EXPECT_EQ(game::Prefs::FIRSTSTART(), c.firstStart);
        Frames(2);
        EXPECT_EQ(DragShown(), c.drag);
        EXPECT_EQ(Shown(T().battle.arrow), c.arrow);
        EXPECT_EQ(Shown(T().unlockNew.unlockNew), c.unlockHint);
        EXPECT_EQ(Shown(T().healling.healling), c.healHint);
        EXPECT_EQ(EvolveShown(), c.evolveOverlay);
        EXPECT_EQ(CollectionShown(), c.collectionOverlay);
        EXPECT_EQ(Shown(&InMap<game::Gatetutorial>().GetNode()), c.gate) << "the gate is never lost once the battle is won";
        EXPECT_EQ(InMap<game::BattleTutorial>().MonsterAlive().empty(), c.battle == 3)
            << "the tutorial battle spawns until it is won";
        if (!RunStages(c.stagesBefore, stages.size())) return;
        EXPECT_EQ(Saved("tutorial_inventory"), 3) << "the walk finished after the restart";
    }
}

// A map change takes the map scene, and the arrow with it, away: on another map
// there is nothing to point at, and back on the first one the arrow stands again.
TEST_F(FirstRun, TheArrowLeavesWithItsMapAndComesBackWithIt) {
    Start();
    ASSERT_TRUE(Press("BtnTutorialMove"));
    ExpectArrowOver(T().battle.arrow, InMap<game::BattleTutorial>().GetNode());
    if (HasFatalFailure()) return;
    TravelTo(2);
    Frames(2);
    EXPECT_TRUE(Shown(T().battle.arrow)) << "the step has not ended";
    EXPECT_EQ(T().battle.arrow->GetComponent<game::TutorialArrow>()->Arrow(), nullptr) << "nothing to point at here";
    TravelTo(1);
    ExpectArrowOver(T().battle.arrow, InMap<game::BattleTutorial>().GetNode());
}

// The hero starts on the tutorial's healing point and a new player crosses it on
// the way to the first battle: that must not end the healing step before its turn.
TEST_F(FirstRun, CrossingTheHealingPointEarlyLeavesTheHealingStepForItsTurn) {
    Start();
    ASSERT_TRUE(RunStages(0, 1));
    const Vector3 at = InMap<game::HealthAreaTutorial>().GetNode().Position();
    ASSERT_TRUE(WalkTo({at.x, 0, at.z - 4.0f}));
    ASSERT_TRUE(WalkTo(at, 0.3f));
    Frames(2);
    EXPECT_EQ(T().healling.state, State::None);
    EXPECT_EQ(game::Prefs::FIRSTSTART(), 0);
    Start();  // and a restart after it keeps the chain whole
    RunStages(1, stages.size());
}

}  // namespace
