// The font atlas before any GL: a program loads its fonts (and starts baking the
// common glyphs) before it has a window, and may fail to get one.
#include "platform/sdl/FontAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using platform::sdl::FontAtlas;

namespace {
const std::string Regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string Bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

TEST(FontAtlas, LoadsWithoutGlAndCanBeDroppedWhileStillBaking) {
    if (!std::filesystem::exists(Regular)) GTEST_SKIP() << "no DejaVu Sans on this machine";
    for (int i = 0; i < 3; ++i) {
        FontAtlas atlas;
        std::string error;
        ASSERT_TRUE(atlas.Load(Regular, Bold, error)) << error;
        EXPECT_TRUE(atlas.Loaded());
        EXPECT_TRUE(atlas.Load(Regular, Bold, error)) << "a second load keeps the first";
        EXPECT_GT(atlas.LineHeight(false), FontAtlas::BakeSize * 0.9f);
        EXPECT_GT(atlas.Ascent(true), 0.0f);
        // Gone before the workers are done (no window ever came): no texture to make,
        // and the workers are waited for, not left running on a freed face.
    }
}

TEST(FontAtlas, AMissingOrEmptyFontIsAnErrorAndAMissingBoldFallsBackToRegular) {
    if (!std::filesystem::exists(Regular)) GTEST_SKIP() << "no DejaVu Sans on this machine";
    const std::string empty = (std::filesystem::temp_directory_path() / "tamerlands_empty_font.ttf").string();
    std::ofstream{empty};
    for (const std::string& bad : {std::string("/nonexistent/font.ttf"), empty}) {
        FontAtlas atlas;
        std::string error;
        EXPECT_FALSE(atlas.Load(bad, Bold, error));
        EXPECT_NE(error.find(bad), std::string::npos) << error;
        EXPECT_FALSE(atlas.Loaded());
    }
    std::filesystem::remove(empty);
    FontAtlas atlas;
    std::string error;
    EXPECT_TRUE(atlas.Load(Regular, "/nonexistent/bold.ttf", error)) << error;
}
