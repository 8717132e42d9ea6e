// The display over a monster's head: badge, bar, frames and the labels of rare
// and still tameable monsters.
#include "BattleFixture.h"

#include "platform/render/Model.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/HealthBar.h"
#include "ui/InfoMonsterUI.h"
#include "ui/LevelUIMonster.h"

#include <algorithm>

namespace battletest {
namespace {

using game::EnemyMonster;
using game::InfoMonsterUI;

// Checks the display over a monster's head by driving real battle objects and reading the widgets
// back. The fixture lays out one battle area, and the tests spawn wild monsters in it or pets into
// the squad, then reach the display through barInfoMonster. Battle calls such as OnFight,
// ExitBattle and TakeDamage change what is shown, while Frames moves the clock for the parts that
// animate.
class OverheadDisplay : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        area = MakeArea({0, 0, 10}, Table({1}, {1}, {1}));
    }
    // Answers for the label as a whole, whichever of newText and rareText is on; tests that care
    // which one it is look at those two as well.
    static bool LabelShown(const InfoMonsterUI* d) { return d->rectText->ActiveSelf(); }
    game::BattleArea* area = nullptr;
};

TEST_F(OverheadDisplay, AWildMonstersDisplaySitsOverItsHeadWithTheBadgeOnlyUntilItFights) {
    EnemyMonster* m = SpawnWild(area, 1, 0, {0, 0, 10});
    InfoMonsterUI* d = m->barInfoMonster;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetNode().Parent(), &m->GetNode());
    // A lower bound rather than an exact height: for a model whose top bound is at y = 2 the
    // display has to be above 2 * 0.5 + 0.69 = 1.69.
    EXPECT_GT(d->GetNode().Position().y, m->meshRender->BoundsMax().y * 0.5f + 0.69f);
    EXPECT_EQ(d->levelUiMonster->txtLevel->text, "1") << "level index 0 is shown as 1";
    EXPECT_FALSE(d->healthBar->GetNode().ActiveSelf());
    EXPECT_TRUE(d->levelUiMonster->GetNode().ActiveSelf());
    m->OnFight(SpawnPet(0, 0));
    EXPECT_TRUE(d->healthBar->GetNode().ActiveSelf());
    // No damage was dealt, so the bar goes away because the fight ended and not because of the
    // health.
    m->ExitBattle();
    EXPECT_FALSE(d->healthBar->GetNode().ActiveSelf());
    // Far more damage than the monster has health, so one blow beats it. Badge and label have to
    // be switched off for that, not just the bar.
    m->TakeDamage(100000);
    EXPECT_FALSE(d->levelUiMonster->GetNode().ActiveSelf());
    EXPECT_FALSE(LabelShown(d));
}

TEST_F(OverheadDisplay, EvolvedWinsOverRareForTheFrames) {
    EnemyMonster* m = SpawnWild(area, 1, 0, {0, 0, 10}, true);
    m->rare = true;
    m->SetPowerRare(10, 100, 3);
    // Frame index 0 is plain, 1 is rare and 2 is evolved. The monster is both rare and evolved
    // here, so 2 shows which of the two wins.
    EXPECT_EQ(m->barInfoMonster->healthBar->Border(), 2);
    EXPECT_EQ(m->barInfoMonster->levelUiMonster->Border(), 2);
    // The colours are compared with the gamePlay tables at the same index, so the reported index
    // and the colour on screen cannot drift apart.
    EXPECT_EQ(m->barInfoMonster->healthBar->imgBorderHealth->color, ui->gamePlay->borderHealth[2]);
    EXPECT_EQ(m->barInfoMonster->levelUiMonster->imgLevel->color, ui->gamePlay->borderLevelEnemy[2]);
}

TEST_F(OverheadDisplay, TheNewLabelShowsWhileTheSpeciesCanStillBeTamed) {
    // Species 2 is owned before its monster spawns, since the label is expected to be right from
    // the spawn on.
    OwnSpecies({2});
    EnemyMonster* owned = SpawnWild(area, 2, 0, {0, 0, 10});
    EXPECT_FALSE(LabelShown(owned->barInfoMonster));

    EnemyMonster* wild = SpawnWild(area, 1, 0, {1, 0, 10});
    EXPECT_TRUE(LabelShown(wild->barInfoMonster));
    EXPECT_TRUE(wild->barInfoMonster->newText->ActiveSelf());
    EXPECT_FALSE(wild->barInfoMonster->rareText->ActiveSelf());
    // What the map does for all monsters of a species when one of them lies waiting.
    wild->HideTextNew();
    EXPECT_FALSE(LabelShown(wild->barInfoMonster));
    wild->ShowTextNew();
    EXPECT_TRUE(LabelShown(wild->barInfoMonster));
}

// The label bobs around its height while it is shown, all labels in step, and
// stands where it was while hidden.
TEST_F(OverheadDisplay, AShownLabelBobsInStepWithTheOthersAndAHiddenOneStandsStill) {
    EnemyMonster* a = SpawnWild(area, 1, 0, {0, 0, 10});
    EnemyMonster* b = SpawnWild(area, 1, 0, {1, 0, 10});
    auto y = [](EnemyMonster* m) {
        return m->barInfoMonster->rectText->GetComponent<platform::ui::RectTransform>()->AnchoredPosition().y;
    };
    ASSERT_TRUE(LabelShown(a->barInfoMonster));
    ASSERT_TRUE(LabelShown(b->barInfoMonster));
    // Both start beyond any height the label can reach, so the first frame replaces them.
    float low = 1e9f, high = -1e9f;
    // 90 frames are 1.5 s. The window has to hold both a top and a bottom of the bob, or low and
    // high would fall short of the ends checked below.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        EXPECT_FLOAT_EQ(y(a), y(b)) << "frame " << i;
        low = std::min(low, y(a));
        high = std::max(high, y(a));
    }
    // The label swings 10 units either way. The tolerance of 0.5 is there because the height is
    // sampled once a frame and may miss the exact turning point.
    EXPECT_NEAR(low, InfoMonsterUI::LabelHeight - 10.0f, 0.5f);
    EXPECT_NEAR(high, InfoMonsterUI::LabelHeight + 10.0f, 0.5f);

    b->HideTextNew();
    const float stood = y(b);
    Frames(20);
    EXPECT_EQ(y(b), stood);
    // The shown label has moved on in the same 20 frames, which proves that time passed and that
    // the hidden one really stood still.
    EXPECT_NE(y(a), stood);
    b->ShowTextNew();
    // One frame is enough only if the height comes from a clock the labels share. A bob resumed
    // from where it stood would trail by the 20 hidden frames.
    Frames(1);
    EXPECT_FLOAT_EQ(y(b), y(a)) << "back in step the frame it shows";
}

TEST_F(OverheadDisplay, ARareMonsterKeepsItsLabel) {
    EnemyMonster* m = SpawnWild(area, 1, 0, {0, 0, 10});
    m->rare = true;
    m->OnSpawnRare(area);
    EXPECT_TRUE(m->barInfoMonster->rareText->ActiveSelf());
    EXPECT_FALSE(m->barInfoMonster->newText->ActiveSelf());
    // Hiding the new label must leave a rare monster's label alone, although both use the same
    // rectText.
    m->HideTextNew();
    EXPECT_TRUE(LabelShown(m->barInfoMonster));
}

TEST_F(OverheadDisplay, ThePetDisplayShowsTheBadgeWithoutLabels) {
    game::Pet* pet = SpawnPet(0, 0);
    EXPECT_FALSE(LabelShown(pet->barInfoMonster));
    EXPECT_TRUE(pet->barInfoMonster->levelUiMonster->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(pet->barInfoMonster->healthBar->maxHealth, Record(0).maxHp);
}

TEST_F(OverheadDisplay, TheBarAnimatesUnlessItIsSetAtOnce) {
    game::HealthBar* bar = SpawnPet(0, 0)->barInfoMonster->healthBar;
    // Sets 100 as the full bar, so 50 health means a fill of 0.5 and 80 means 0.8.
    bar->OnSpawn(100);
    bar->UpdateHealth(50);
    EXPECT_FLOAT_EQ(bar->currentHealth, 50);
    Frames(6);  // 0.1 s of the 0.2 s animation
    // The health value changes at once while the fill runs from 1.0 to 0.5. The band leaves room
    // for the shape of the movement but rules out a jump to the end and an animation that has not
    // begun.
    EXPECT_GT(bar->Fill(), 0.55f);
    EXPECT_LT(bar->Fill(), 0.95f);
    bar->SetCurrentHealth(80);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.8f);
    // 12 frames are the full 0.2 s, so an animation still running would have pulled the fill down
    // to 0.5 by now.
    Frames(12);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.8f) << "the stopped animation does not come back";
}

TEST_F(OverheadDisplay, DisplaysGoBackToTheirPoolWhenAMonsterTakesANewOne) {
    EnemyMonster* m = SpawnWild(area, 1, 0, {0, 0, 10});
    platform::Pool* pool = game::PoolManager::ins->poolInfoMonster;
    // Without giving the old display back, three more calls would leave four copies out of the
    // pool instead of one.
    for (int i = 0; i < 3; ++i) m->CreateInfoMonster(gc->infoMonsterUI);
    // The old one went back, so the same copy came out again.
    EXPECT_EQ(pool->SpawnedCount(), 1);
    EXPECT_EQ(pool->InstanceCount(), 1);
    EXPECT_EQ(m->barInfoMonster->GetNode().Parent(), &m->GetNode());
}

}  // namespace
}  // namespace battletest
