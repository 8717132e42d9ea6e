/*
 * Checks three small helpers: the angle of a direction, a random pick from a list, and the stored
 * first-start and tutorial flags. The first two are plain calls, with a seeded generator passed in
 * for the pick. The flags go through shared static storage, so that test opens its own file before
 * the first read.
 */
#include "support/UniqueFolder.h"
#include "core/ExtenScript.h"
#include "core/KeyPre.h"
#include "core/Prefs.h"
#include "core/UtilsClass.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace game {
namespace {

TEST(UtilsClass, AngleOfADirectionLiesInZeroTo360) {
    struct Case {
        platform::Vector3 dir;
        float degrees;
    };
    // For (1,-1) a bare arctangent gives -45, so 315 shows that negative angles are wrapped by
    // adding 360.
    const Case cases[] = {
        {{1, 0, 0}, 0.0f},   {{0, 1, 0}, 90.0f},   {{-1, 0, 0}, 180.0f},
        {{0, -1, 0}, 270.0f}, {{1, -1, 0}, 315.0f}, {{0, -3, 4}, 270.0f},  // z only scales the others
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(UtilsClass::GetAngleFromVectorFloat(c.dir), c.degrees, 1e-3f) << c.dir.x << "," << c.dir.y;
    }
}

TEST(ExtenScript, RandPicksFromTheWholeListOrNothing) {
    platform::Random random(5);
    EXPECT_FALSE(ExtenScript::Rand(std::vector<int>{}, random).has_value());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ExtenScript::Rand(std::vector<int>{42}, random), 42);
    std::set<int> seen;
    // With three values, 200 draws make a missed one practically impossible, and the fixed seed
    // makes each run repeat.
    for (int i = 0; i < 200; ++i) seen.insert(*ExtenScript::Rand(std::vector<int>{1, 2, 3}, random));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(Prefs, AFreshInstallReadsTheDocumentedDefaults) {
    auto path = testsupport::UniqueFolder("tamerlands-prefs") / "prefs.json";
    // A file left by an earlier run would hide the defaults.
    std::filesystem::remove(path);
    platform::Prefs::Open(path.string());
    EXPECT_EQ(Prefs::FIRSTSTART(), 0);
    EXPECT_EQ(Prefs::BOOKTUTORIAL(), 0);
    EXPECT_EQ(platform::Prefs::GetInt(KeyPre::Sound, 1), 1);
    Prefs::FIRSTSTART(1);
    Prefs::BOOKTUTORIAL(1);
    // Reading by the literal key pins the name under which existing installs hold the flag.
    EXPECT_EQ(platform::Prefs::GetInt("first_start"), 1);
    EXPECT_EQ(platform::Prefs::GetInt("book_tutorial"), 1);
    platform::Prefs::DeleteAll();
    EXPECT_EQ(Prefs::FIRSTSTART(), 0);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace game
