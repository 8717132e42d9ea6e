#include "support/UniqueFolder.h"
#include "platform/files/Files.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

struct TempFolder : ::testing::Test {
    std::string dir;
    void SetUp() override {
        dir = testsupport::UniqueFolder("tamerlands-files").string();
        std::filesystem::remove_all(dir);
        Files::SetDataFolder(dir);
    }
    void TearDown() override {
        Prefs::Open("");
        std::filesystem::remove_all(dir);
    }
};

TEST_F(TempFolder, InterruptedWriteLeavesTheOldFileReadable) {
    std::string path = dir + "/save.fun";
    ASSERT_TRUE(Files::WriteAtomic(path, "old contents"));
    {
        AtomicWriter writer(path);
        ASSERT_TRUE(writer.Write("new contents that never land"));
        // The process "dies" here: no Commit.
    }
    EXPECT_EQ(Files::ReadAll(path).value_or(""), "old contents");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    ASSERT_TRUE(Files::WriteAtomic(path, "new"));
    EXPECT_EQ(Files::ReadAll(path).value_or(""), "new");
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::ReadAll(path).has_value());
}

TEST_F(TempFolder, WriteIntoMissingFolderFailsCleanly) {
    LogCapture capture;
    EXPECT_FALSE(Files::WriteAtomic(dir + "/no/such/folder/file", "x"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot write"));
}

TEST_F(TempFolder, PrefsSurviveARestartAndAbsentKeysGiveDefaults) {
    std::string path = dir + "/prefs.json";
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 1);
    EXPECT_EQ(Prefs::GetInt("first_start"), 0);
    Prefs::SetInt("first_start", 1);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("TimeEgg", "2026-12-30 10:00:00");
    Prefs::SetInt("Sound", 0);

    Prefs::Open("");  // "restart": forget everything in memory
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("first_start"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("TimeEgg"), "2026-12-30 10:00:00");
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);

    Prefs::DeleteKey("Sound");
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 1);
    Prefs::DeleteAll();
    Prefs::Open(path);
    EXPECT_FALSE(Prefs::HasKey("first_start"));
}

TEST_F(TempFolder, DamagedPrefsFileIsLoggedAndTreatedAsEmpty) {
    std::string path = dir + "/prefs.json";
    std::ofstream(path) << "{\"first_start\": 1, trunc";
    LogCapture capture;
    Prefs::Open(path);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
    EXPECT_EQ(Prefs::GetInt("first_start"), 0);
    Prefs::SetInt("first_start", 1);  // and the store works on
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("first_start"), 1);
}

}  // namespace
