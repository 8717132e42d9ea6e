// What the taming popup offers, and what each of its buttons does to the squad.
#include "BattleFixture.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/WidgetPress.h"
#include "ui/MenuUI.h"
#include "ui/PopTame.h"

#include <string>
#include <vector>

namespace battletest {
namespace {

using platform::ui::PressResult;
using platform::ui::PressWidget;

// Opens the taming popup with different tutorial and squad states and checks which buttons it
// offers and what pressing them changes. Room and the firstSendToCollection flag have to be set
// before ShowTame, which picks the offers from them and may place the monster at once. Buttons are
// then pressed by their path in the scene, as a player would, and the results are read from the
// squad, the tutorial and the game state.
class TamePopup : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        popup = game->GetScene().FindObjectOfType<game::PopTame>(true);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null popup.
        ASSERT_NE(popup, nullptr);
        // Takes squad slot 0, which leaves slot 1 as the one place Room can open.
        SpawnPet(0, 0);
    }

    // Every slot but the first locked (no room) or the second open and empty.
    void Room(bool freeSlot) {
        // Starts at 1 to leave the pet from SetUp in place. An idPet of -1 marks a slot as empty,
        // which also clears what an earlier round put there.
        for (size_t i = 1; i < gm->squadPetUse.size(); ++i) {
            gm->squadPetUse[i].unlock = freeSlot && i == 1;
            gm->squadPetUse[i].idPet = -1;
        }
    }

    // Lists the buttons found, in the fixed order of the array below. Expected lists have to use
    // the same order, because the vectors are compared element by element.
    std::vector<std::string> Offered() const {
        std::vector<std::string> names;
        for (const char* name : {"BtnAddTeam", "BtnCollection", "BtnEvolve", "BtnClose"}) {
            if (platform::ui::FindWidget(game->GetScene(), std::string("PopTame/") + name) != nullptr) {
                names.push_back(name);
            }
        }
        return names;
    }

    // Only for a button that is on offer, because the widget found is used without a null check.
    float X(const char* name) const {
        return platform::ui::FindWidget(game->GetScene(), std::string("PopTame/") + name)
            ->GetComponent<platform::ui::RectTransform>()
            ->AnchoredPosition()
            .x;
    }

    game::PopTame* popup = nullptr;
};

TEST_F(TamePopup, OffersFollowTheFirstTamingRuleAndTheRoomInTheSquad) {
    // On a first taming the popup decides by itself: with room the monster joins slot 1 and only
    // closing is left, without room only the collection is offered. Later tamings offer the three
    // choices with or without room, and slot 1 stays at -1 until the player picks.
    struct Case {
        bool first;
        bool freeSlot;
        std::vector<std::string> offered;
        int slotOneHolds;  // species in squad slot 1 once the popup is up
        std::string note;  // where the monster went, shown on a first taming only
    };
    const std::vector<Case> cases{
        {true, true, {"BtnClose"}, 2, "It joined your squad!"},
        {true, false, {"BtnCollection"}, -1, "Your squad is full: it goes to your collection"},
        {false, true, {"BtnAddTeam", "BtnCollection", "BtnEvolve"}, -1, ""},
        {false, false, {"BtnAddTeam", "BtnCollection", "BtnEvolve"}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", free slot " << c.freeSlot);
        // Room and flag are set again in each round, since a first taming with room fills slot 1
        // and would spoil the next case.
        Room(c.freeSlot);
        tutorial->firstSendToCollection = c.first;
        popup->ShowTame(Species(2), false);
        EXPECT_TRUE(popup->Showing());
        EXPECT_EQ(popup->txtName->text, Species(2).GetName(false));
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(gm->squadPetUse[1].idPet, c.slotOneHolds);
        EXPECT_EQ(popup->txtNote->GetNode().ActiveSelf(), !c.note.empty());
        if (!c.note.empty()) {
            EXPECT_EQ(popup->txtNote->text, c.note);
        }
        // A button that stands alone is centred.
        if (c.offered.size() == 1) {
            EXPECT_FLOAT_EQ(X(c.offered[0].c_str()), 0.0f);
        }
        // With the full choice, team and collection stand at equal distances left and right of the
        // middle.
        if (!c.first) {
            EXPECT_FLOAT_EQ(X("BtnAddTeam"), -155.0f);
            EXPECT_FLOAT_EQ(X("BtnCollection"), 155.0f);
        }
        popup->Hide();
    }
}

TEST_F(TamePopup, AddToTeamFillsTheFreeSlotOrOpensTheInventoryWithoutOne) {
    tutorial->firstSendToCollection = false;
    Room(true);
    popup->ShowTame(Species(2), false);
    ASSERT_EQ(PressWidget(game->GetScene(), "PopTame/BtnAddTeam"), PressResult::Pressed);
    EXPECT_EQ(gm->squadPetUse[1].idPet, 2);
    EXPECT_NE(gm->squadPetUse[1].monster, nullptr) << "the new pet is spawned";
    EXPECT_FALSE(popup->Showing());
    EXPECT_EQ(gc->gameState, game::GameState::None);

    // Empties and locks slot 1 again, so species 3 finds no room and the player has to choose in
    // the inventory whom to replace.
    Room(false);
    popup->ShowTame(Species(3), false);
    ASSERT_EQ(PressWidget(game->GetScene(), "PopTame/BtnAddTeam"), PressResult::Pressed);
    EXPECT_FALSE(popup->Showing());
    EXPECT_EQ(ui->current, game::MenuUI::Inventory);
    for (const auto& slot : gm->squadPetUse) EXPECT_NE(slot.idPet, 3) << "no squad member was replaced unasked";
}

TEST_F(TamePopup, TheFirstMonsterSentToTheCollectionStartsTheCollectionStepOnce) {
    tutorial->firstSendToCollection = true;
    Room(false);
    popup->ShowTame(Species(2), false);
    // The species is remembered as soon as the popup shows, before any button is pressed.
    EXPECT_EQ(tutorial->inventory.LoadPet(), 2) << "the step remembers which monster to show";
    ASSERT_EQ(PressWidget(game->GetScene(), "PopTame/BtnCollection"), PressResult::Pressed);
    EXPECT_FALSE(popup->Showing());
    EXPECT_FALSE(tutorial->firstSendToCollection);
    EXPECT_EQ(tutorial->inventory.state, game::TutorialNode::State::Start);
    // From now on every taming offers the full choice.
    popup->ShowTame(Species(3), false);
    // The squad still has no room, yet the three choices are there: after the first time the
    // offers no longer depend on it.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"BtnAddTeam", "BtnCollection", "BtnEvolve"}));
}

TEST_F(TamePopup, EvolvingWithoutAVideoLeavesThePopupAsItWas) {
    tutorial->firstSendToCollection = false;
    Room(true);
    popup->ShowTame(Species(2), false);
    // The press goes through, so the button itself works. It is the missing video that keeps the
    // evolve screen from opening.
    ASSERT_EQ(PressWidget(game->GetScene(), "PopTame/BtnEvolve"), PressResult::Pressed);
    EXPECT_TRUE(popup->Showing());
    EXPECT_NE(ui->current, game::MenuUI::Evolve);
    // Slot 1 is open here, so a monster placed by mistake would show up in it.
    EXPECT_EQ(gm->squadPetUse[1].idPet, -1);
}

TEST_F(TamePopup, ATamedMonsterStandsAloneOnThePreviewStageTheModelViewDraws) {
    // Leaves a preview of species 3 on the stage, so the count of one below shows that the new
    // preview replaced it.
    gc->SpawnMonster3DView(Species(3), game::TypeView3D::Tame, false);  // an earlier preview
    game::BattleArea* area = MakeArea(Centre, Table({1}, {1}, {1}));
    game::EnemyMonster* wild = SpawnWild(area, 1, 0, Centre);
    wild->TakeDamage(100000);
    // One unit away is within taming reach, and beating the only monster has cleared the area, so
    // taming starts without further input.
    PutHero(wild->GetNode().Position() + platform::Vector3{1, 0, 0});
    // The heart takes 2 s before the popup comes, so 3 s leaves a margin and still ends the wait
    // if it never does.
    ASSERT_TRUE(RunUntil([&] { return popup->Showing(); }, 3.0f));
    platform::Pool* previews = game::PoolManager::ins->modelTame;
    ASSERT_EQ(previews->SpawnedCount(), 1);
    platform::Node* shown = previews->Spawned()[0];
    EXPECT_EQ(shown->Parent(), gc->View3DStage());
    // The name carries the species, which tells the new preview of species 1 from the earlier one
    // of species 3.
    EXPECT_EQ(shown->Name(), "Tame " + Species(1).GetName(false));
    EXPECT_EQ(popup->modelPet->source.Get(), gc->View3DStage());
    EXPECT_LT(gc->View3DStage()->Position().y, -1000.0f) << "the stage is out of the world cameras' sight";
}

}  // namespace
}  // namespace battletest
