/*
 * Checks that data on disk outlives interrupted writes, restarts and damaged content. The fixture
 * empties a folder of its own, makes it the data folder and removes it afterwards, so files do not
 * carry over between tests. The preference store and the shared file writer are process-wide
 * state, though, and have to be put back by hand. A typical test puts a file in place, opens or
 * reads it through the code under test, then looks at the returned values, the captured log and
 * the raw bytes left on disk.
 */
#include "support/UniqueFolder.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/LocalRemoteConfig.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
        // The store is static and outlives the test, so it is moved off this folder's file before
        // the folder is deleted.
        Prefs::Open("");
        std::filesystem::remove_all(dir);
    }
};

TEST_F(TempFolder, InterruptedWriteLeavesTheOldFileReadable) {
    std::string path = dir + "/save.fun";
    ASSERT_TRUE(Files::WriteAtomic(path, "old contents"));
    {
        // The inner braces end the writer's life before the checks: its destructor runs with the
        // bytes uncommitted, and must leave neither a changed target nor a .tmp file.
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

// In the game the store's file is written on the writer thread: a burst of
// changes leaves the newest on disk, and a reopen before the writer is done
// still reads every change.
TEST_F(TempFolder, PrefsWrittenOffTheFrameKeepTheNewestValues) {
    const std::string path = dir + "/prefs.json";
    // The writer is shared by the whole process, so background mode is switched off again below;
    // the checks in between are EXPECTs, which do not leave the test early.
    FileWriter::Shared().SetBackground(true);
    Prefs::Open(path);
    for (int i = 1; i <= 200; ++i) {
        Prefs::SetInt("healing_visits", i);
        Prefs::SetString("last_area", "area " + std::to_string(i));
    }
    Prefs::Open("");
    Prefs::Open(path);
    EXPECT_EQ(Prefs::GetInt("healing_visits"), 200);
    Prefs::SetInt("healing_visits", 201);
    // The file is read directly next, past the store, so the queued write has to be finished
    // first.
    EXPECT_TRUE(FileWriter::Shared().Flush());
    FileWriter::Shared().SetBackground(false);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    nlohmann::json stored = nlohmann::json::parse(std::ifstream(path));
    EXPECT_EQ(stored["healing_visits"], 201);
    // Only healing_visits changed after the reopen; last_area still being there shows that a write
    // carries the whole store, not just the changed key.
    EXPECT_EQ(stored["last_area"], "area 200");
}

// Reads the raw bytes without going through Files, so the checks do not lean on the code under
// test. A file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(TempFolder, DamagedPrefsFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string text;
    };
    // 1e400 is valid JSON text but lies past the largest double, about 1.8e308.
    const std::vector<Case> cases = {
        {"cut short", "{\"first_start\": 1, trunc"},
        {"not an object", "[1, 2, 3]"},
        {"a number too large for a double", "{\"first_start\": 1e400}"},
        // Read without a bound, this overflowed the stack at every start.
        {"nested without end", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    const std::string path = dir + "/prefs.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy left by the case before would already hold the .damaged name that is checked
        // below.
        std::filesystem::remove_all(dir);
        Files::SetDataFolder(dir);
        std::ofstream(path, std::ios::binary) << c.text;
        LogCapture capture;
        Prefs::Open(path);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
        EXPECT_EQ(Prefs::GetInt("first_start"), 0);
        EXPECT_EQ(Slurp(path + ".damaged"), c.text) << "the damaged file is kept as it was";
        Prefs::SetInt("first_start", 1);  // and the store works on
        Prefs::Open(path);
        EXPECT_EQ(Prefs::GetInt("first_start"), 1);
        EXPECT_EQ(Slurp(path + ".damaged"), c.text) << "the first write did not replace the copy";
    }
}

TEST_F(TempFolder, SettingAsideNeverReplacesAnEarlierCopy) {
    const std::string path = dir + "/Collection.fun";
    // 99 copies already there: the next ones are 100 and 101, and 99 stays as it was.
    std::ofstream(path + ".damaged") << "copy 1";
    // The first copy has no number and the second is .damaged.2, so this loop adds 98 files to the
    // one above.
    for (int copy = 2; copy <= 99; ++copy) std::ofstream(path + ".damaged." + std::to_string(copy)) << "copy " << copy;
    for (int copy : {100, 101}) {
        std::ofstream(path) << "copy " << copy;
        EXPECT_EQ(Files::SetAside(path, ".damaged").value_or(""), path + ".damaged." + std::to_string(copy));
        EXPECT_FALSE(std::filesystem::exists(path));
    }
    EXPECT_EQ(Slurp(path + ".damaged.99"), "copy 99");
    EXPECT_EQ(Slurp(path + ".damaged"), "copy 1");
}

TEST_F(TempFolder, PrefsThatCannotBeReadAreNotWrittenOver) {
    const std::string path = dir + "/prefs.json";
    // A folder in the file's place exists but cannot be read as a file, unlike a missing file,
    // which simply gives defaults; the file inside shows whether anything was replaced.
    std::filesystem::create_directories(path);
    std::ofstream(path + "/inside") << "kept";
    LogCapture capture;
    Prefs::Open(path);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot be read"));
    Prefs::SetInt("first_start", 1);
    EXPECT_EQ(Prefs::GetInt("first_start"), 1) << "the session goes on in memory";
    EXPECT_EQ(Slurp(path + "/inside"), "kept");
}

// Reading never blocks on a FIFO, never runs on through a device, and refuses a
// file past its bound; each answer says why.
TEST_F(TempFolder, ReadAllTakesOnlyRegularFilesWithinTheirBound) {
    const std::string fifo = dir + "/fifo.fun";
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = dir + "/big.fun";
    std::ofstream(big, std::ios::binary) << std::string(4096, 'x');
    const std::string link = dir + "/link.fun";
    std::filesystem::create_symlink(big, link);
    struct Case {
        std::string path;
        size_t maxBytes;
        bool read;
        const char* why;
    };
    // The bound is inclusive: 4096 bytes pass a limit of 4096 and fail one of 4095. A link is
    // judged by what it points to, so the one to a regular file is read.
    for (const Case& c : {Case{fifo, Files::DefaultMaxBytes, false, "not a regular file"},
                          Case{dir, Files::DefaultMaxBytes, false, "a folder"},
                          Case{"/dev/zero", Files::DefaultMaxBytes, false, "not a regular file"},
                          Case{dir + "/none.fun", Files::DefaultMaxBytes, false, "No such file"},
                          Case{big, 4095, false, "more than"},
                          Case{big, 4096, true, ""},
                          Case{link, 4096, true, ""}}) {
        SCOPED_TRACE(c.path);
        std::string why;
        std::optional<std::string> bytes = Files::ReadAll(c.path, c.maxBytes, &why);
        EXPECT_EQ(bytes.has_value(), c.read);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

// The other JSON files of the data folder are read with the same bound: a remote
// configuration nested without end is refused, not a crash at start.
TEST_F(TempFolder, RemoteConfigurationNestedWithoutEndIsRefused) {
    const std::string path = dir + "/remote_config.json";
    std::ofstream(path) << "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    services::LocalRemoteConfig config(path);
    // Starts as a value neither check expects, so a callback that never ran would fail the test.
    // The status is read right after Fetch, which therefore has to call back before it returns.
    services::TaskStatus status = services::TaskStatus::Canceled;
    config.Fetch(0, [&status](services::TaskStatus s) { status = s; });
    EXPECT_EQ(status, services::TaskStatus::Faulted);
    std::ofstream(path, std::ios::trunc) << "{\"show_interstitial_ads_interval\": 30}";
    config.Fetch(0, [&status](services::TaskStatus s) { status = s; });
    EXPECT_EQ(status, services::TaskStatus::Completed);
}

}  // namespace
