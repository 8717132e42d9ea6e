// Where the hero comes to stand: at the start of play, after a teleport, on a map
// whose lands were reset behind him, or below the world. Nobody may be stranded.
#include "GameFixture.h"

#include "core/PreConsts.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "world/LandControl.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using platform::Vector3;

class ArrivalAndRescue : public testsupport::GameFixture {
protected:
    void ExpectStandingAtTheRevivalPoint() {
        Seconds(2.0f);
        EXPECT_LT(Flat(HeroPosition(), Map().GetAreaRevive()), 0.01f);
        EXPECT_NEAR(HeroPosition().y, 0.0f, 0.05f) << "he stands on the ground, not falling";
    }
};

// Every start puts the hero on the tutorial's healing point: that is not reaching
// it, which only walking in is. Here the tutorial has sent him there (after a
// restart on its healing step), so reaching it counts.
TEST_F(ArrivalAndRescue, BeingPutOnTheTutorialHealingPointIsNotReachingIt) {
    Start();
    for (const char* key : {"tutorial_move", "tutorial_battle", "tutorial_unlock_new"}) platform::Prefs::SetInt(key, 3);
    platform::Prefs::SetInt("tutorial_healing", 1);
    Start();
    Seconds(1.0f);
    EXPECT_EQ(platform::Prefs::GetInt(game::PreConsts::FIRST_START), 0);
    Walk({0, -1}, 2.0f);  // out of the point
    Seconds(0.5f);
    EXPECT_EQ(platform::Prefs::GetInt(game::PreConsts::FIRST_START), 0);
    Walk({0, 1}, 2.0f);  // and back in
    Seconds(0.5f);
    EXPECT_EQ(platform::Prefs::GetInt(game::PreConsts::FIRST_START), 1);
}

TEST_F(ArrivalAndRescue, AHeroBelowTheWorldIsBroughtToTheRevivalPoint) {
    Start();
    Hero().main->SetPosition({3.0f, -25.0f, 3.0f});
    Frames(2);
    ExpectStandingAtTheRevivalPoint();
    for (game::Pet* pet : Pets()) EXPECT_LT(Flat(pet->GetNode().Position(), HeroPosition()), 3.0f) << "the squad comes too";
}

// Back on map 1 after its file was reset: its teleport gate stands on a land that is
// closed again, so he would have fallen for ever.
TEST_F(ArrivalAndRescue, AnArrivalOnALandClosedAgainEndsAtTheRevivalPoint) {
    Start();
    for (game::TileMapData& land : Gm().mapData[0].tileMapDatas) land.isOpen = true;
    TravelTo(2);
    Gm().mapData[0].ResetDataLand();
    TravelTo(1);
    ExpectStandingAtTheRevivalPoint();
    Seconds(5.0f);
    EXPECT_GT(HeroPosition().y, -1.0f);
}

// The flash runs beside the wait: the hero vanishes 0.1 s in and the teleport takes 0.4 s.
TEST_F(ArrivalAndRescue, TheTeleportOutTakesFourTenthsOfASecond) {
    Start();
    platform::RoutineHandle tele = Hero().Tele();
    int frames = 0;
    bool goneAtATenth = false;
    while (Hero().IsRunning(tele) && frames < 120) {
        game->Frame(Step);
        ++frames;
        if (frames == 7) goneAtATenth = !Hero().main->ActiveSelf();
    }
    EXPECT_TRUE(goneAtATenth);
    EXPECT_NEAR(frames * Step, 0.4f, 1.5f * Step);
}

// The developer's test mode reads no save file, but still plays a real map.
TEST_F(ArrivalAndRescue, TestModeStartsOnTheFirstMapWithItsFirstLandOpen) {
    namespace fs = std::filesystem;
    const fs::path content = dataDir / "content";
    fs::create_directories(dataDir);
    fs::copy(TAMERLANDS_CONTENT_DIR, content, fs::copy_options::recursive);
    std::string text;
    {
        std::ifstream in(content / "game.json");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string off = "\"testMode\": false";
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), "\"testMode\": true");
    std::ofstream(content / "game.json", std::ios::trunc) << text;
    game::GameOptions options;
    options.contentDir = content.string();
    Start(options);
    ASSERT_TRUE(Gm().testMode);
    EXPECT_EQ(Map().GetNode().Name(), "World 1");
    EXPECT_TRUE(Map().allLandInMap.at(0)->CanShowHide());
    Seconds(3.0f);
    EXPECT_NEAR(HeroPosition().y, 0.0f, 0.05f) << "he stands on the ground";
}

}  // namespace
