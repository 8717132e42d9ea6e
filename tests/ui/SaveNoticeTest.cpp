// The save notice reads what went wrong with the saves once a frame: each new
// trouble is told, in turn, even two arriving in the same frame.
#include "platform/SceneTestSupport.h"
#include "platform/scene/Node.h"
#include "data/SaveHealth.h"
#include "ui/SaveNotice.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveNotice, TellsEachTroubleInTurnEvenTwoInOneFrame) {
    game::SaveHealth::Reset();
    platform::Scene scene;
    game::SaveNotice& notice = game::SaveNotice::Create(scene, scene.CreateNode("Canvas"));
    auto frame = [&] { testsupport::Frame(scene, 1.0f / 60.0f); };
    frame();
    EXPECT_FALSE(notice.Showing()) << "nothing went wrong yet";

    game::SaveHealth::WriteFailed("InfoPlayer.fun");
    game::SaveHealth::FileSetAside("Monster.fun");
    frame();
    EXPECT_TRUE(notice.Showing());
    EXPECT_EQ(notice.Message(), game::SaveNotice::TextCannotSave);
    frame();
    EXPECT_EQ(notice.Message(), game::SaveNotice::TextSetAside) << "the second trouble follows on the next frame";

    for (int i = 0; i < 60 * 7; ++i) frame();
    EXPECT_FALSE(notice.Showing()) << "it goes after a while";
    game::SaveHealth::WriteFailed("InfoPlayer.fun");
    frame();
    EXPECT_FALSE(notice.Showing()) << "the same run of failures is not told twice";
    game::SaveHealth::WriteSucceeded();
    game::SaveHealth::WriteFailed("InfoPlayer.fun");
    frame();
    EXPECT_TRUE(notice.Showing()) << "a new run is";
    EXPECT_EQ(notice.Message(), game::SaveNotice::TextCannotSave);
    game::SaveHealth::Reset();
}

}  // namespace
