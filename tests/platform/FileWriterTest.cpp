// The file writer behind the saves: images handed over in any number come out
// as the newest, a failing disk keeps the old file whole and is reported, and a
// process killed at any moment of writing leaves each file whole.
#include "support/UniqueFolder.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using platform::FileWriter;
using platform::Files;

// An image that tells whether it is whole: a header with its number and length,
// then that many bytes all equal to the number's low byte.
std::string Image(int number, size_t length) {
    std::string bytes = std::to_string(number) + ":" + std::to_string(length) + ":";
    bytes.append(length, static_cast<char>('a' + number % 26));
    return bytes;
}

// The number of a whole image, -1 for anything else.
int WholeImage(const std::string& bytes) {
    size_t first = bytes.find(':');
    size_t second = first == std::string::npos ? first : bytes.find(':', first + 1);
    if (second == std::string::npos) return -1;
    const int number = std::stoi(bytes.substr(0, first));
    const size_t length = std::stoul(bytes.substr(first + 1, second - first - 1));
    if (bytes.size() != second + 1 + length) return -1;
    if (bytes.find_first_not_of(static_cast<char>('a' + number % 26), second + 1) != std::string::npos) return -1;
    return number;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { folder = testsupport::UniqueFolder("tamerlands-writer"); }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(FileWriterTest, TheNewestImageOfEachFileWinsAndReadersSeeIt) {
    const std::string a = (folder / "a.fun").string(), b = (folder / "b.fun").string();
    {
        FileWriter writer;
        writer.SetBackground(true);
        int lastSeen = -1;
        for (int i = 0; i < 300; ++i) {
            writer.Write(a, Image(i, 2000 + i));
            writer.Write(b, Image(1000 + i, 10));
            // Watched from outside while the writer works, the file only moves forward.
            if (fs::exists(a)) {
                const int seen = WholeImage(Read(a));
                EXPECT_GE(seen, lastSeen) << "an older image landed after a newer one";
                lastSeen = seen;
            }
        }
        EXPECT_TRUE(writer.Flush());
        EXPECT_EQ(writer.Pending(), 0u);
        EXPECT_EQ(WholeImage(Read(a)), 299);
        EXPECT_EQ(WholeImage(Read(b)), 1299);
        EXPECT_FALSE(fs::exists(a + ".tmp"));
    }
    // Through the shared writer a read of the file waits for the image in hand.
    FileWriter::Shared().SetBackground(true);
    for (int i = 0; i < 50; ++i) FileWriter::Shared().Write(a, Image(i, 200000));
    std::optional<std::string> seen = Files::ReadAll(a);
    FileWriter::Shared().SetBackground(false);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(WholeImage(*seen), 49);
}

// Saves build each image in a buffer an earlier image was written from: such a
// buffer comes back empty, and what lands is the new image alone, even when it
// is shorter than the one the buffer held before.
TEST_F(FileWriterTest, ABufferHandedBackHoldsNothingOfTheImageBefore) {
    const std::string path = (folder / "e.fun").string();
    FileWriter writer;
    writer.SetBackground(true);
    int reused = 0;
    for (int i = 0; i < 100; ++i) {
        std::string buffer = writer.Buffer();
        EXPECT_TRUE(buffer.empty());
        if (buffer.capacity() >= 1000) ++reused;
        buffer += Image(i, 5000 - 40 * static_cast<size_t>(i));
        writer.Write(path, std::move(buffer));
        if (i % 10 == 0) {
            ASSERT_TRUE(writer.Flush());
            EXPECT_EQ(WholeImage(Read(path)), i);
        }
    }
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(WholeImage(Read(path)), 99);
    EXPECT_GT(reused, 0) << "no buffer came back";
}

// Waiting for a path with nothing in hand returns at once, the empty path too
// (an idle writer's "file being written" is empty). Watched from another thread,
// so a hang fails the test instead of stopping the suite; the writer is never
// destroyed, since a waiter that hangs would outlive it.
TEST_F(FileWriterTest, WaitingForAPathWithNothingInHandReturns) {
    auto* writer = new FileWriter;
    writer->SetBackground(true);
    std::atomic<int> returned{0};
    std::thread([writer, &returned] {
        writer->WaitFor("");
        writer->WaitFor((std::filesystem::temp_directory_path() / "never-written.fun").string());
        returned = 1;
    }).detach();
    for (int i = 0; i < 500 && returned == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(returned, 1) << "WaitFor blocked on an idle writer";
    if (returned == 1) delete writer;
}

// A disk that fills up: the file size limit makes every write past it fail as a
// full disk does, part of the way through the file.
TEST_F(FileWriterTest, AFullDiskKeepsTheOldFileWholeAndIsReportedUntilThereIsRoom) {
    const std::string path = (folder / "c.fun").string();
    FileWriter writer;
    writer.SetBackground(true);
    writer.Write(path, Image(1, 100));
    ASSERT_TRUE(writer.Flush());

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    writer.Write(path, Image(2, 1 << 20));
    const bool flushedFull = writer.Flush();
    const size_t pendingFull = writer.Pending();
    const std::string onDisk = Read(path);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushedFull);
    EXPECT_EQ(pendingFull, 1u) << "the image that could not be written is kept";
    EXPECT_EQ(WholeImage(onDisk), 1);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // Room again: the kept image lands at the next flush.
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(WholeImage(Read(path)), 2);

    // A failed image is dropped, not retried over it, once a newer one is handed over.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    signal(SIGXFSZ, SIG_IGN);
    writer.Write(path, Image(3, 1 << 20));
    const bool flushedAgain = writer.Flush();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(flushedAgain);
    writer.Write(path, Image(4, 100));
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(writer.Pending(), 0u);
    EXPECT_EQ(WholeImage(Read(path)), 4);
}

// A child process writes images as fast as it can and is killed at a moment of
// the parent's choosing, over and over: whatever is on disk is one whole image.
TEST_F(FileWriterTest, AWriterKilledMidWriteLeavesAWholeFile) {
    const std::string path = (folder / "d.fun").string();
    int rounds = 0, landed = 0;
    for (int delay : {2, 5, 9, 14, 20, 27, 35, 44, 54, 65}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileWriter writer;
            writer.SetBackground(true);
            for (int i = 0;; ++i) writer.Write(path, Image(i, 300000 + 7919 * (i % 13)));
        }
        usleep(static_cast<useconds_t>(delay) * 1000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ++rounds;
        if (!fs::exists(path)) continue;
        ++landed;
        EXPECT_GE(WholeImage(Read(path)), 0) << "after a kill at " << delay << " ms";
    }
    EXPECT_EQ(rounds, 10);
    EXPECT_GT(landed, 0) << "no image was ever written: the kills came too soon to test anything";
}

}  // namespace
