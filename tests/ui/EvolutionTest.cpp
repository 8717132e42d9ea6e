// Evolution inside the real game: the evolve popup's preview, the video that pays
// for it, and the evolution screen's staged show for a squad pet and for a freshly
// tamed monster.
#include "e2e/GameFixture.h"

#include "data/PathSave.h"
#include "data/SaveDataCollection.h"
#include "data/SaveSystem.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetPress.h"
#include "tutorial/TutorialController.h"
#include "ui/Monster3DView.h"
#include "ui/PopEvolve.h"
#include "ui/PopupManager.h"
#include "ui/UIEvolve.h"
#include "ui/UIManager.h"

#include <string>

namespace {

using platform::services::AdPolicy;
using platform::ui::PressResult;

// Two ways lead to the evolution screen. A squad pet goes through the popup and a watched video,
// while a monster outside the squad enters by a direct ShowUIEvolve call. Both write to the
// collection record that Record() returns, and both end with an OK button that hands play back.
class EvolutionTest : public testsupport::GameFixture {
protected:
    void StartWithAds(AdPolicy policy) {
        // The ad policy is one of the options the game is started with, so it has to be chosen
        // before Start().
        game::GameOptions options;
        options.adPolicy = policy;
        Start(options);
        Seconds(1.0f);  // the first videos load
    }
    game::PopEvolve& Popup() const { return *game::PopupManager::ins->evolve; }
    game::UIEvolve& Screen() const { return *game::UIManager::ins->evolve; }
    game::DataMyCollection& Record(int idMonster) const {
        // The reference is to the live record, so tests change the game's own data through it. The
        // index is the species id and is unchecked: a negative id would turn into a huge index in
        // the cast.
        return Gm().myCollectionDatas[static_cast<size_t>(idMonster)];
    }
    // The first battle of the tutorial is behind the player: evolving is allowed.
    static void AllowEvolving() { game::TutorialController::ins->battle.state = game::TutorialNode::State::End; }

    PressResult Press(const std::string& path) {
        PressResult result = platform::ui::PressWidget(game->GetScene(), path);
        // Two frames run so that callers can read the effects of the press at once. The result
        // returned is that of the press itself, taken before those frames.
        Frames(2);
        return result;
    }

    // The model on the stage and what it shows.
    game::Monster3DView* View() const { return Screen().monster3DView; }
    float FrameScale() const { return Screen().imgMonster->LocalScale().x; }
};

TEST_F(EvolutionTest, ThePopupPreviewsLevelHealthAndAttackBeforeAndAfter) {
    Start();
    AllowEvolving();
    struct Case {
        int level;
        bool rare;
        bool tutorial;  // the tutorial overlay previews one level further
        const char* shownLevel;
        const char* hpAfter;
        const char* atkAfter;
    };
    // The stored level counts from 0 and is shown one higher, so 4 reads "Lv. 5". The expected
    // gains fit a tenth per stored level: level 0 leaves 100 and 20 as they are, level 4 gives 140
    // and 28, and the tutorial's look one level ahead gives 150 and 30.
    for (Case c : {Case{0, false, false, "Lv. 1", "100", "20"}, Case{4, true, false, "Lv. 5", "140", "28"},
                   Case{4, false, true, "Lv. 5", "150", "30"}}) {
        game::DataMyCollection& record = Record(0);
        // The same record serves all three cases, so every field the preview depends on is written
        // anew. The strengths are set by hand to keep the expected numbers round.
        record.levelMonster = c.level;
        record.rareUp = c.rare;
        record.maxHp = 100.0f;
        record.atkCurrent = 20.0f;
        ASSERT_TRUE(Popup().ShowEvolve(0, c.tutorial)) << c.shownLevel;
        EXPECT_TRUE(Popup().Showing());
        EXPECT_EQ(Popup().textLevel->text, c.shownLevel);
        EXPECT_EQ(Popup().heartNormal->text, "100");
        EXPECT_EQ(Popup().attackNormal->text, "20");
        EXPECT_EQ(Popup().heartEvolve->text, c.hpAfter) << c.shownLevel;
        EXPECT_EQ(Popup().attackEvole->text, c.atkAfter) << c.shownLevel;
        EXPECT_EQ(Popup().starRare->color, Popup().star[c.rare ? 1 : 0]);
        EXPECT_EQ(Popup().infoPet, 0);
        // GetLook(false) is the first form and GetLook(true) the evolved one; the part counts show
        // that each frame got its own form.
        EXPECT_EQ(Popup().normal->parts.size(), Gm().monsterDatas[0].GetLook(false).size());
        EXPECT_EQ(Popup().evolve->parts.size(), Gm().monsterDatas[0].GetLook(true).size());
        // Each frame fits its look to itself; the first form, the smaller, must still
        // be drawn smaller, or the two forms look alike.
        EXPECT_LT(Popup().normal->zoom, 0.9f);
        EXPECT_FLOAT_EQ(Popup().evolve->zoom, 1.0f);
        // Closing in every round makes the next case start from a hidden popup.
        ASSERT_EQ(Press("PopEvolve/Bg/BtnClose"), PressResult::Pressed);
        EXPECT_FALSE(Popup().Showing());
    }
    // The preview is a glimpse only; nothing changed.
    EXPECT_FALSE(Record(0).evolve);
}

TEST_F(EvolutionTest, NoPopupForAPetTheTutorialHoldsBackOrOneAlreadyEvolved) {
    Start();
    // This has to come before AllowEvolving(), which lifts the refusal being tested.
    EXPECT_FALSE(Popup().ShowEvolve(0)) << "the first battle has not ended";
    AllowEvolving();
    // ShowEvolve takes a squad slot, Record a species id. Both are 0 here because the starting pet
    // in slot 0 is species 0.
    Record(0).evolve = true;
    EXPECT_FALSE(Popup().ShowEvolve(0));
    EXPECT_FALSE(Popup().ShowEvolve(1)) << "an empty slot has nothing to evolve";
    EXPECT_FALSE(Popup().Showing());
}

TEST_F(EvolutionTest, AVideoClosedEarlyLeavesThePopupOpenAndNothingEvolved) {
    StartWithAds(AdPolicy::CloseEarly);
    AllowEvolving();
    ASSERT_TRUE(Popup().ShowEvolve(0));
    // The press itself succeeds whatever becomes of the video; the outcome is judged only after
    // the wait.
    ASSERT_EQ(Press("BtnEvolveVideo"), PressResult::Pressed);
    Seconds(1.0f);
    EXPECT_TRUE(Popup().Showing());
    EXPECT_FALSE(Record(0).evolve);
    EXPECT_FALSE(Screen().Showing());
}

TEST_F(EvolutionTest, AWatchedVideoEvolvesTheSquadPetThroughTheStagedShow) {
    StartWithAds(AdPolicy::Reward);
    AllowEvolving();
    // The slot holds a general monster pointer, so the cast gives null if it isn't a Pet. The
    // address is kept to show later that the pet is replaced at OK and not sooner.
    game::Pet* before = dynamic_cast<game::Pet*>(Gm().squadPetUse[0].monster);
    ASSERT_NE(before, nullptr);
    // A value other than zero makes the reset to 0 visible.
    Record(0).evolveAmountCurrent = 7;
    ASSERT_EQ(Press("BoxUIInfoPet 0/BtnEvolve"), PressResult::Pressed) << "the squad box's evolve button";
    ASSERT_TRUE(Popup().Showing());
    ASSERT_EQ(Press("BtnEvolveVideo"), PressResult::Pressed);
    ASSERT_TRUE(RunUntil([this] { return Screen().Showing(); }, 120)) << "the evolution screen opens";
    EXPECT_FALSE(Popup().Showing());
    EXPECT_EQ(Gc().gameState, game::GameState::UIShow);

    // Recorded and saved before the show.
    EXPECT_TRUE(Record(0).evolve);
    EXPECT_EQ(Record(0).evolveAmountCurrent, 0);
    // Reads the save back from storage, so a change made only in memory would fail here. The
    // assert guards both dereferences that follow it.
    auto saved = game::SaveSystem::LoadData<game::SaveDataCollection>(game::PathSave::Collection());
    ASSERT_TRUE(saved && saved->evolve);
    EXPECT_TRUE((*saved->evolve)[0]);

    // Building up: the first form turns, the heading and OK wait.
    Seconds(1.0f);
    // The checks fall about 1.0, 3.0, 4.1 and 4.6 seconds after the opening, one in each stage
    // from 1 to 4. A change to the show's timing means moving these waits too.
    EXPECT_EQ(Screen().Stage(), 1);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetNode().Name(), "Tame " + Gm().monsterDatas[0].GetName(false));
    EXPECT_EQ(View()->typeView3D, game::TypeView3D::Evolve);
    EXPECT_GT(View()->Turned(), 1.0f);
    EXPECT_TRUE(Screen().pa->ActiveSelf());
    EXPECT_FALSE(Screen().title->ActiveSelf());
    EXPECT_FALSE(Screen().btnOk->ActiveSelf());
    EXPECT_EQ(Screen().txtName->text, Gm().monsterDatas[0].GetName(false));

    // Shrunk away.
    Seconds(2.0f);
    EXPECT_EQ(Screen().Stage(), 2);
    EXPECT_NEAR(FrameScale(), 0.0f, 1e-3f);

    // The burst: the second form stands still under the heading.
    Seconds(1.1f);
    EXPECT_EQ(Screen().Stage(), 3);
    // The view is fetched again because the stage now holds another model; a pointer kept from
    // stage 1 would be to the first form.
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->GetNode().Name(), "Tame " + Gm().monsterDatas[0].GetName(true));
    EXPECT_FALSE(View()->canRotate);
    EXPECT_FALSE(Screen().pa->ActiveSelf());
    EXPECT_TRUE(Screen().title->ActiveSelf());
    EXPECT_EQ(Screen().txtName->text, Gm().monsterDatas[0].GetName(true));
    EXPECT_FALSE(Screen().btnOk->ActiveSelf());

    Seconds(0.5f);
    EXPECT_EQ(Screen().Stage(), 4);
    EXPECT_NEAR(FrameScale(), 1.0f, 1e-3f);
    EXPECT_NEAR(View()->Turned(), 0.0f, 1e-6f);
    EXPECT_TRUE(Screen().btnOk->ActiveSelf());
    EXPECT_FALSE(Screen().btnOk2->ActiveSelf());
    // The power is worked out again on a copy, leaving the real record alone. If the show had not
    // already applied the evolved strength, the copy's maxHp would come out different.
    game::DataMyCollection expected = Record(0);
    expected.CalculatorPower(Gm().monsterDatas[0], false);
    EXPECT_FLOAT_EQ(Record(0).maxHp, expected.maxHp) << "the evolved strength";
    EXPECT_FLOAT_EQ(Record(0).hpCurrent, Record(0).maxHp);
    EXPECT_EQ(Gm().squadPetUse[0].monster, before) << "the pet in the world waits for OK";

    ASSERT_EQ(Press("Evolve/BtnOk"), PressResult::Pressed);
    EXPECT_FALSE(Screen().Showing());
    EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::GamePlay);
    EXPECT_EQ(Gc().gameState, game::GameState::None);
    auto* after = dynamic_cast<game::Pet*>(Gm().squadPetUse[0].monster);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "respawned in its evolved form";
    EXPECT_LT(Flat(after->GetNode().Position(), HeroPosition()), 2.5f);
}

TEST_F(EvolutionTest, AMonsterOutsideTheSquadEvolvesOnTheTamePathAndTheHeroIsSetFree) {
    Start();
    // The squad is noted after the unlock, so the last loop checks only what evolving did to it.
    Gm().UnlockMonster(Gm().monsterDatas[3].owenByMap, 3);
    std::vector<game::MonsterControl*> squad;
    for (const game::MySquad& slot : Gm().squadPetUse) squad.push_back(slot.monster);
    // Puts the game in the held state of a taming, so that OK has something to release: the status
    // must end as FreeTime and the state as None.
    Hero().SetStatus(game::PlayerStatus::TamePet);
    Gc().SetGameState(game::GameState::UIShow);
    // Nearly no health, so that the refill to the maximum can be seen.
    Record(3).hpCurrent = 1.0f;

    Screen().ShowUIEvolve(Gm().monsterDatas[3]);
    // Read with no frame in between: the evolution is recorded by the call itself, before the show
    // has played.
    EXPECT_TRUE(Record(3).evolve);
    // Just past the 4.6 seconds at which the squad path was seen in stage 4.
    Seconds(4.8f);
    EXPECT_EQ(Screen().Stage(), 4);
    // This path ends on btnOk2, the squad path on btnOk; exactly one of them may show, as each
    // closes its own path.
    EXPECT_TRUE(Screen().btnOk2->ActiveSelf());
    EXPECT_FALSE(Screen().btnOk->ActiveSelf());
    EXPECT_FLOAT_EQ(Record(3).hpCurrent, Record(3).maxHp) << "full health in its new form";

    ASSERT_EQ(Press("Evolve/BtnOk2"), PressResult::Pressed);
    EXPECT_EQ(game::UIManager::ins->current, game::MenuUI::GamePlay);
    EXPECT_EQ(Gc().gameState, game::GameState::None);
    EXPECT_EQ(Hero().playerStatus, game::PlayerStatus::FreeTime);
    for (size_t i = 0; i < squad.size(); ++i) EXPECT_EQ(Gm().squadPetUse[i].monster, squad[i]) << "slot " << i;
}

}  // namespace
