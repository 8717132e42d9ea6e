#include "data/PathSave.h"
#include "data/SaveRecordCodec.h"
#include "data/SaveSystem.h"
#include "platform/files/Files.h"
#include "platform/log/LogCapture.h"

#include "data/save/SaveSamples.h"
#include "data/save/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace game;
using platform::Files;
using platform::LogCapture;
using platform::LogLevel;
using tests::SameRecord;

class SaveSystemTest : public tests::TempDataFolder {
protected:
    template <typename T>
    void ExpectSavedAndLoaded(const T& record, const std::string& path) {
        ASSERT_TRUE(SaveSystem::SaveData(record, path));
        std::optional<T> loaded = SaveSystem::LoadData<T>(path);
        ASSERT_TRUE(loaded.has_value()) << path;
        EXPECT_TRUE(SameRecord(*loaded, record)) << path;
    }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveSystemTest, EveryFileOfTheGameSavesAndLoadsAtItsPath) {
    ExpectSavedAndLoaded(tests::SampleSquad(), PathSave::Squad());
    ExpectSavedAndLoaded(tests::SampleInfoPlayer(), PathSave::InfoPlayer());
    ExpectSavedAndLoaded(tests::SampleMonster(), PathSave::Monster());
    ExpectSavedAndLoaded(tests::SampleCollection(), PathSave::Collection());
    ExpectSavedAndLoaded(tests::SampleEgg(), PathSave::Egg());
    ExpectSavedAndLoaded(tests::SampleLandMap(), PathSave::Map("World 1"));
    // Saving again replaces the record; no temporary file is left beside it.
    SaveSquad second{std::vector<int>{4, -1}, std::vector<bool>{true, false}};
    ExpectSavedAndLoaded(second, PathSave::Squad());
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Collection.fun", "Egg.fun", "InfoPlayer.fun", "Monster.fun",
                                                         "Squad.fun", "map_World 1.fun"}));
}

TEST_F(SaveSystemTest, PathsAreTheDataFolderAndTheFixedNames) {
    EXPECT_EQ(PathSave::Squad(), folder + "/Squad.fun");
    EXPECT_EQ(PathSave::InfoPlayer(), folder + "/InfoPlayer.fun");
    EXPECT_EQ(PathSave::Monster(), folder + "/Monster.fun");
    EXPECT_EQ(PathSave::Collection(), folder + "/Collection.fun");
    EXPECT_EQ(PathSave::Egg(), folder + "/Egg.fun");
    EXPECT_EQ(PathSave::Map("World 1"), folder + "/map_World 1.fun");
}

TEST_F(SaveSystemTest, AMissingFileLogsTheLineAndCreatesNothing) {
    LogCapture capture;
    std::string path = PathSave::Squad();
    EXPECT_FALSE(SaveSystem::LoadData<SaveSquad>(path).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Save file not found in" + path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(SaveSystemTest, AnotherRecordGivesNothingAndStaysInPlace) {
    std::string path = PathSave::Squad();
    ASSERT_TRUE(SaveSystem::SaveData(tests::SampleInfoPlayer(), path));
    LogCapture capture;
    EXPECT_FALSE(SaveSystem::LoadData<SaveSquad>(path).has_value());
    EXPECT_EQ(capture.Count(LogLevel::Error, ""), 0);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Squad.fun"}));
    EXPECT_TRUE(SaveSystem::LoadData<SaveInfoPlayer>(path).has_value());
}

TEST_F(SaveSystemTest, ADamagedFileIsSetAsideAndReadsAsMissing) {
    std::string good = SaveRecordCodec::Encode(tests::SampleCollection());
    // The root class record sits right after the header and the library.
    const std::size_t root = 17 + 5 + 1 + SaveRecordCodec::LibraryName().size();
    ASSERT_EQ(good[root], '\x05');
    std::string flipped = good;
    flipped[root] = static_cast<char>(flipped[root] ^ 0x40);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() - 7)},
        {"bit-flipped", flipped},
        {"empty", ""},
        {"foreign", "PK\x03\x04 this is a zip archive"},
        {"text", "{\"myCoin\": 5}"},
    };
    std::string path = PathSave::Collection();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path, c.bytes);
        LogCapture capture;
        EXPECT_FALSE(SaveSystem::LoadData<SaveDataCollection>(path).has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Save file " + path + " is damaged"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved to " + path + ".damaged"));
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_EQ(ReadFile(path + ".damaged"), c.bytes);
        // The next save writes a fresh file and the damaged copy stays.
        ASSERT_TRUE(SaveSystem::SaveData(tests::SampleCollection(), path));
        EXPECT_TRUE(SaveSystem::LoadData<SaveDataCollection>(path).has_value());
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(SaveSystemTest, EachDamagedCopyIsKept) {
    std::string path = PathSave::Egg();
    for (const char* bytes : {"first", "second", "third"}) {
        WriteFile(path, bytes);
        EXPECT_FALSE(SaveSystem::LoadData<SaveEgg>(path).has_value());
    }
    EXPECT_EQ(ReadFile(path + ".damaged"), "first");
    EXPECT_EQ(ReadFile(path + ".damaged.2"), "second");
    EXPECT_EQ(ReadFile(path + ".damaged.3"), "third");
}

TEST_F(SaveSystemTest, AFailedSaveReportsFalseAndKeepsThePreviousFile) {
    std::string path = PathSave::InfoPlayer();
    ASSERT_TRUE(SaveSystem::SaveData(SaveInfoPlayer{5, 1}, path));
    // A folder standing where the temporary file would go makes the write fail.
    std::filesystem::create_directory(path + ".tmp");
    LogCapture capture;
    EXPECT_FALSE(SaveSystem::SaveData(SaveInfoPlayer{9, 2}, path));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, path));
    std::optional<SaveInfoPlayer> kept = SaveSystem::LoadData<SaveInfoPlayer>(path);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->myCoin, 5);
}

}  // namespace
