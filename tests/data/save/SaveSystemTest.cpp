/*
 * Runs SaveSystem against real files in a temporary folder: records saved and loaded at their
 * PathSave paths, then files that are missing, damaged, unreadable or impossible to write. A
 * damaged file is moved aside under a .damaged name and reads as missing, while something
 * unreadable stays in place and bars saves to its path. The barred paths and the SaveHealth counts
 * outlive a single call, so the fixture clears them before each test, and a test that reuses one
 * path for several cases clears them itself.
 */
#include "data/PathSave.h"
#include "data/SaveRecordCodec.h"
#include "data/SaveHealth.h"
#include "data/SaveSystem.h"
#include "platform/files/Files.h"
#include "platform/log/LogCapture.h"

#include "data/save/SaveSamples.h"
#include "data/save/TempDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace {

using namespace game;
using platform::Files;
using platform::LogCapture;
using platform::LogLevel;
using tests::SameRecord;

class SaveSystemTest : public tests::TempDataFolder {
protected:
    void SetUp() override {
        // The base goes first: it creates the folder and makes it the data folder that the
        // PathSave paths start with.
        tests::TempDataFolder::SetUp();
        SaveHealth::Reset();
        SaveSystem::ForgetBarredFiles();
    }
    void TearDown() override {
        // SaveSystem holds the barred paths, not the fixture, so they would otherwise carry over
        // to whatever runs next in the process.
        SaveSystem::ForgetBarredFiles();
        tests::TempDataFolder::TearDown();
    }

    // A failed ASSERT leaves only this helper, so the calling test goes on to its next record. The
    // ASSERT on loaded also guards the dereference after it.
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
        // directory_iterator gives no fixed order, so the names are sorted to compare with a
        // literal list. The order is by byte, which puts capitals first: "Squad.fun" comes before
        // "map_World 1.fun".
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

// One bit off in the class name reads as another record; left in place, the next
// autosave would write first-run defaults over the player's only copy.
TEST_F(SaveSystemTest, AnotherRecordIsSetAsideLikeADamagedOne) {
    std::string path = PathSave::Squad();
    // A well-formed file of the wrong type: the save succeeds because SaveData takes any record at
    // any path, and only the typed load finds the mismatch.
    ASSERT_TRUE(SaveSystem::SaveData(tests::SampleInfoPlayer(), path));
    // Read before the load, since the load moves the file away from this path.
    const std::string bytes = ReadFile(path);
    LogCapture capture;
    EXPECT_FALSE(SaveSystem::LoadData<SaveSquad>(path).has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "moved to " + path + ".damaged"));
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Squad.fun.damaged"}));
    EXPECT_EQ(ReadFile(path + ".damaged"), bytes);
    EXPECT_EQ(SaveHealth::SetAsideCount(), 1u) << "the player is told";
}

// A folder, a pipe or a link to nowhere where a save belongs: nothing is read, what
// stands there is left as it is, every save of it this session fails, and saving
// is reported as failing once, for the player's notice.
TEST_F(SaveSystemTest, WhatCannotBeReadIsNeitherLoadedNorWrittenOver) {
    // make puts the obstacle at the path; unchanged tells afterwards whether it still stands there
    // as it was made.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::function<bool(const std::string&)> unchanged;
    };
    namespace fs = std::filesystem;
    // Opening a pipe for reading normally blocks until a writer appears, so a load that simply
    // opened the fifo would hang this test. The link's target does not exist, and the check
    // compares the stored target to show that the link was not replaced.
    const std::vector<Case> cases = {
        {"folder", [](const std::string& p) { fs::create_directory(p); },
         [](const std::string& p) { return fs::is_directory(p); }},
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const std::string& p) { return fs::is_fifo(p); }},
        {"dangling link", [](const std::string& p) { fs::create_symlink(p + ".nowhere", p); },
         [](const std::string& p) { return fs::is_symlink(p) && fs::read_symlink(p) == p + ".nowhere"; }},
    };
    const std::string path = PathSave::InfoPlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, but the three cases share one path. Without these
        // two resets the second case would start with the path already barred and a failure
        // already counted.
        SaveHealth::Reset();
        SaveSystem::ForgetBarredFiles();
        c.make(path);
        LogCapture capture;
        // Present must be true even for the dangling link, where a check that follows links would
        // report nothing there.
        ASSERT_TRUE(SaveSystem::Present(path));
        EXPECT_FALSE(SaveSystem::LoadData<SaveInfoPlayer>(path).has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot read save file " + path));
        // Three refused saves in a row, with different values, must still add up to a single run
        // of failures below.
        for (int coin = 0; coin < 3; ++coin) EXPECT_FALSE(SaveSystem::SaveData(SaveInfoPlayer{coin, 1}, path));
        EXPECT_TRUE(c.unchanged(path));
        EXPECT_TRUE(SaveHealth::Failing());
        EXPECT_EQ(SaveHealth::FailureRuns(), 1) << "one run of failures, not one a write";
        // Removes the empty folder, the pipe or the link itself, which frees the path for the next
        // case.
        fs::remove(path);
    }
}

TEST_F(SaveSystemTest, WritesThatFailAgainAfterWorkingStartANewRun) {
    const std::string path = PathSave::InfoPlayer();
    ASSERT_TRUE(SaveSystem::SaveData(SaveInfoPlayer{1, 1}, path));
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(SaveSystem::SaveData(SaveInfoPlayer{2, 1}, path));
    EXPECT_FALSE(SaveSystem::SaveData(SaveInfoPlayer{3, 1}, path));
    EXPECT_EQ(SaveHealth::FailureRuns(), 1);
    std::filesystem::remove(path + ".tmp");
    EXPECT_TRUE(SaveSystem::SaveData(SaveInfoPlayer{4, 1}, path));
    EXPECT_FALSE(SaveHealth::Failing());
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(SaveSystem::SaveData(SaveInfoPlayer{5, 1}, path));
    EXPECT_EQ(SaveHealth::FailureRuns(), 2);
}

TEST_F(SaveSystemTest, WhatInterruptedSavesLeftIsRemovedAtStart) {
    for (const char* name : {"Collection.fun.tmp", "map_World 2.fun.tmp", "prefs.json.tmp", "notes.tmp", "Squad.fun"}) {
        WriteFile(folder + "/" + name, "x");
    }
    // A folder with a temporary's name, to show that only files are removed.
    std::filesystem::create_directory(folder + "/Egg.fun.tmp");
    SaveSystem::RemoveStaleTemporaries(folder);
    // Three leftovers go: the two .fun.tmp files and prefs.json.tmp. notes.tmp stays although it
    // ends in .tmp, so the ending alone is not enough, and the finished Squad.fun is untouched.
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Egg.fun.tmp", "Squad.fun", "notes.tmp"}));
}

TEST_F(SaveSystemTest, ADamagedFileIsSetAsideAndReadsAsMissing) {
    std::string good = SaveRecordCodec::Encode(tests::SampleCollection());
    // The root class record sits right after the header and the library.
    const std::size_t root = 17 + 5 + 1 + SaveRecordCodec::LibraryName().size();
    // Stops the test if the layout ever shifts, since the flip below would then hit some other
    // byte and the case would no longer test what it is named for.
    ASSERT_EQ(good[root], '\x05');
    std::string flipped = good;
    // Changes one bit, 0x05 to 0x45, and keeps the length, so the damage shows only in the
    // content.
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
        // The copy set aside must hold the damaged bytes exactly, even when there are none, as in
        // the empty case.
        EXPECT_EQ(ReadFile(path + ".damaged"), c.bytes);
        // The next save writes a fresh file and the damaged copy stays.
        ASSERT_TRUE(SaveSystem::SaveData(tests::SampleCollection(), path));
        EXPECT_TRUE(SaveSystem::LoadData<SaveDataCollection>(path).has_value());
        std::filesystem::remove(path);
        // With this copy left behind, the next case's file would be set aside as .damaged.2 and
        // the check of .damaged would read old bytes.
        std::filesystem::remove(path + ".damaged");
    }
}

// Each load moves the file away, so the next write starts on a free path. The first copy gets the
// plain .damaged name and later ones count from 2, so no earlier copy is overwritten.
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
    // Only the path is looked for, so the wording of the message may change freely.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, path));
    // The failed save of {9, 2} must leave the path loadable and its contents whole: the coin is
    // still 5 from the first save.
    std::optional<SaveInfoPlayer> kept = SaveSystem::LoadData<SaveInfoPlayer>(path);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->myCoin, 5);
}

}  // namespace
