// The map screen inside the real game: its marks for the hero's map, the maps in
// reach and those out of reach; the species under each map; and where a tap on a
// map leads.
#include "e2e/GameFixture.h"

#include "audio/AudioManager.h"
#include "data/MonsterType.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetPress.h"
#include "ui/BoxMonsterMap.h"
#include "ui/MapGroupUI.h"
#include "ui/UIChoiceMap.h"
#include "ui/UIManager.h"

namespace {

using platform::ui::PressResult;
using platform::ui::PressWidget;

// The tests drive the real screen. Each calls Start(), sets reachability or ownership in the game
// data, opens the screen with OpenScreen(), then reads the panels or presses a map button by node
// name. The accessors fetch the singleton at every call, so they may be used only once Start() has
// built the game.
class ChoiceMapTest : public testsupport::GameFixture {
protected:
    game::UIManager& Ui() const { return *game::UIManager::ins; }
    game::UIChoiceMap& Screen() const { return *Ui().choiceMap; }
    // The index counts from 0 while maps count from 1: Panel(0) is map 1, the one behind BtnMap1.
    // at() throws on a bad index instead of reading past the end.
    game::MapGroupUI& Panel(size_t k) const { return *Screen().mapGroupUi.at(k); }

    // What walking through a teleport gate does: the state held, the screen up.
    void OpenScreen() {
        Seconds(1.0f);  // the map camera of the start has settled
        Hero().SetStatus(game::PlayerStatus::UIShow);
        Gc().SetGameState(game::GameState::UIShow);
        Ui().ShowUI(game::MenuUI::ChoiceMap);
        // This second wait lets the mark shrink to its half size, which the first test reads soon
        // after the helper returns.
        Seconds(1.0f);
    }

    bool OceanPlays() const {
        auto* source = game::AudioManager::instance->sourceBackGround;
        // The clip is checked for null before its name is read. A stopped source counts as silent
        // even if the ocean clip is still assigned to it.
        return source->IsPlaying() && source->clip != nullptr && source->clip->name == "ocean";
    }
};

TEST_F(ChoiceMapTest, TheHerosMapIsMarkedMapsInReachBobAnArrowAndTheRestAreDarkWithAQuestionMark) {
    Start();
    // Panels and map data are indexed side by side below, so the two lists must have the same
    // length.
    ASSERT_EQ(Screen().mapGroupUi.size(), Gm().mapData.size());
    ASSERT_GE(Gm().mapData.size(), 3u);
    // The flags go in before the screen opens, so the marks are judged as an opening produces
    // them. Map 1 needs no flag here, being the map the hero starts on.
    Gm().mapData[1].locationCanGo = true;
    Gm().mapData[2].locationCanGo = false;
    OpenScreen();

    struct Expect {
        bool point, arrow, question, pressable;
        platform::Color tint;
    };
    // The tint alone can't tell the first two rows apart, as both use whiteMap; the point and the
    // arrow do that. The hero's own map stays pressable although it has no arrow.
    const Expect expected[3] = {
        {true, false, false, true, Screen().whiteMap},   // the hero's map
        {false, true, false, true, Screen().whiteMap},   // in reach
        {false, false, true, false, Screen().darkMap},   // out of reach
    };
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("map " + std::to_string(k + 1));
        game::MapGroupUI& panel = Panel(k);
        EXPECT_EQ(panel.idMap, static_cast<int>(k) + 1);
        EXPECT_EQ(panel.imgPoint->ActiveSelf(), expected[k].point);
        EXPECT_EQ(panel.imgGo->GetNode().ActiveSelf(), expected[k].arrow);
        EXPECT_EQ(panel.imgHoiCham->ActiveSelf(), expected[k].question);
        EXPECT_EQ(panel.btnSelect->interactable, expected[k].pressable);
        EXPECT_EQ(panel.imgMap->color, expected[k].tint);
        // The field has a more general type, and static_cast does no check at run time, so this
        // line depends on the picture really being a ModelView.
        EXPECT_FALSE(static_cast<platform::ui::ModelView*>(panel.imgMap)->parts.empty()) << "a picture of its lands";
    }
    // The mark has settled at half size; the arrow bobs between 70 and 90.
    EXPECT_NEAR(Panel(0).imgPoint->LocalScale().x, 0.5f, 1e-4f);
    // Both start beyond any real position, on the wrong sides, so the first frame replaces them
    // both.
    float low = 1e9f, high = -1e9f;
    // The watch has to be long enough to meet both ends of the swing; a shorter one could miss an
    // end by more than the half unit allowed.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        const float y = Panel(1).imgGo->AnchoredPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_NEAR(low, 70.0f, 0.5f);
    EXPECT_NEAR(high, 90.0f, 0.5f);

    // A refused press must leave everything as it was, so the screen, the sound and the cameras
    // are checked after it.
    EXPECT_EQ(PressWidget(game->GetScene(), "BtnMap3"), PressResult::NotPressable) << "a map out of reach";
    EXPECT_TRUE(Screen().Showing());
    EXPECT_TRUE(OceanPlays());
    EXPECT_TRUE(Gc().camFishing->ActiveSelf());
    EXPECT_FALSE(Gc().camPlayer->ActiveSelf());
    EXPECT_TRUE(Screen().isLand->ActiveSelf());
}

TEST_F(ChoiceMapTest, SpeciesShowInColourOnceOwnedAsAnEggWhenTheyHatchAndAsASilhouetteOtherwise) {
    Start();
    const game::MapGroupUI& panel = Panel(0);
    ASSERT_FALSE(panel.dataMonster.empty()) << "the first map lists its home group";
    // The list's size stands for "not found", as no valid index can equal it. The asserts after
    // the loop stop the test if either search found nothing.
    size_t egg = panel.dataMonster.size(), battle = panel.dataMonster.size();
    for (size_t i = 0; i < panel.dataMonster.size(); ++i) {
        const game::MonsterData& m = *panel.dataMonster[i];
        if (m.haveOwned) continue;
        // Comparing with the size keeps the first match: once egg holds an index, later egg
        // species are passed over.
        if (m.monsterType == game::MonsterType::Egg && egg == panel.dataMonster.size()) egg = i;
        if (m.monsterType == game::MonsterType::Battle && battle == panel.dataMonster.size()) battle = i;
    }
    ASSERT_LT(egg, panel.dataMonster.size());
    ASSERT_LT(battle, panel.dataMonster.size());
    // Owning a species after the boxes were made shows on the next opening.
    Gm().monsterDatas[static_cast<size_t>(panel.dataMonster[battle]->idMonster)].haveOwned = true;
    OpenScreen();

    // Gives colour, silhouette and egg, in that order. Comparing all three at once also catches a
    // box that shows two pictures together. Boxes and species share the index.
    auto shown = [&](size_t i) {
        const game::BoxMonsterMap& box = *panel.allMonsterInMaps.at(i);
        return std::tuple{box.imgMonsterWhite->GetNode().ActiveSelf(), box.imgMonsterBlack->GetNode().ActiveSelf(),
                          box.egg->ActiveSelf()};
    };
    EXPECT_EQ(shown(battle), std::tuple(true, false, false)) << "owned: in colour";
    EXPECT_EQ(shown(egg), std::tuple(false, false, true)) << "an egg species not owned: the egg";
    for (size_t i = 0; i < panel.dataMonster.size(); ++i) {
        // Owned species and the other egg species have different pictures, so only unowned species
        // that don't hatch are left for the silhouette check.
        if (i == battle || i == egg || panel.dataMonster[i]->haveOwned ||
            panel.dataMonster[i]->monsterType == game::MonsterType::Egg) {
            continue;
        }
        EXPECT_EQ(shown(i), std::tuple(false, true, false)) << "species " << panel.dataMonster[i]->idMonster;
    }
    EXPECT_FALSE(panel.allMonsterInMaps[battle]->imgMonsterWhite->parts.empty()) << "drawn from its look";
}

TEST_F(ChoiceMapTest, ChoosingTheHerosOwnMapFadesBackToPlayWithoutLoadingAnything) {
    Start();
    // The controller's address is kept as the sign that the map was never swapped.
    game::MapController* before = Gc().mapController;
    const std::string mapNode = before->GetNode().Name();
    OpenScreen();
    ASSERT_TRUE(OceanPlays());

    ASSERT_EQ(PressWidget(game->GetScene(), "BtnMap1"), PressResult::Pressed);
    EXPECT_FALSE(OceanPlays()) << "the ocean stops with the choice";
    bool loaded = false;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        // The result is latched over the frames, because a load that began and ended within them
        // would leave LoadingMap() false at the end.
        loaded = loaded || Gc().LoadingMap() || Gc().mapController != before;
    }
    EXPECT_FALSE(loaded) << "no map was unloaded or loaded";
    EXPECT_EQ(Gc().mapController, before);
    EXPECT_TRUE(game->GetSceneLoader().IsLoaded("Map1"));
    EXPECT_EQ(Ui().current, game::MenuUI::GamePlay);
    EXPECT_FALSE(Screen().Showing());
    EXPECT_FALSE(Screen().isLand->ActiveSelf());
    EXPECT_TRUE(Gc().camPlayer->ActiveSelf());
    EXPECT_FALSE(Gc().camFishing->ActiveSelf());
    EXPECT_TRUE(RunUntil([this] { return HeroFree() && Gc().gameState == game::GameState::None; }, 300))
        << "the hero arrives again and is free";
}

TEST_F(ChoiceMapTest, ChoosingAnotherMapInReachTravelsThere) {
    Start();
    Gm().mapData[1].locationCanGo = true;
    OpenScreen();
    ASSERT_EQ(PressWidget(game->GetScene(), "BtnMap2"), PressResult::Pressed);
    // No frame runs between the press and this check, so the load has to begin within the press
    // itself.
    EXPECT_TRUE(Gc().LoadingMap());
    ASSERT_TRUE(RunUntil([this] { return HeroFree() && Gc().gameState == game::GameState::None; }, 900));
    // mapChoice counts from 1 and mapIndex from 0, so 2 and 1 name the same map.
    EXPECT_EQ(Gm().mapChoice, 2);
    EXPECT_EQ(Map().mapIndex, 1);
    EXPECT_EQ(Ui().current, game::MenuUI::GamePlay);
    EXPECT_FALSE(game->GetSceneLoader().IsLoaded("Map1"));
}

}  // namespace
