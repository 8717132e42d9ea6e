// Bounding a family of files in one folder: which files go, which stay however
// old they are, and that a folder or file the helper cannot handle costs a
// warning and nothing else.
#include "support/UniqueFolder.h"
#include "platform/files/NewestFiles.h"
#include "platform/log/LogCapture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using platform::NewestFiles;

namespace {

constexpr const char* Prefix = "mesh_";
constexpr const char* Suffix = ".bin";

struct NewestFilesTest : ::testing::Test {
    std::filesystem::path root;
    std::string dir;
    void SetUp() override {
        root = testsupport::UniqueFolder("tamerlands-newest");
        dir = (root / "data").string();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // A file last changed `age` seconds after the epoch: older files have smaller ages.
    void Make(const std::filesystem::path& path, long age) {
        std::ofstream(path) << "bytes";
        const struct timespec times[2] = {{age, 0}, {age, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
    }
    std::string Family(int i) const { return std::string(Prefix) + std::to_string(i) + Suffix; }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename());
        return names;
    }
    static struct timespec Modified(const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
        return info.st_mtim;
    }
};

bool Later(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// Below, at and above the bound, with the file in use absent (about to be
// written), present, or the oldest of all: the newest others fill the places
// the file in use leaves, and the file in use is never the one to go.
TEST_F(NewestFilesTest, KeepsTheNewestOfTheFamilyAndAlwaysTheFileInUse) {
    struct Case {
        const char* what;
        int others;       // files of the family besides the one in use, ages 100, 200, ...
        long currentAge;  // 0: not on disk yet
        size_t count;
    };
    const Case cases[] = {
        {"empty folder", 0, 0, 3},
        {"below the bound", 1, 0, 3},
        {"at the bound once written", 2, 0, 3},
        {"one above once written", 3, 0, 3},
        {"at the bound with the file in use", 2, 150, 3},
        {"far above, the file in use the oldest", 6, 1, 3},
        {"a bound of one keeps only the file in use", 4, 1, 1},
        {"a bound of none still keeps the file in use", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (int i = 0; i < c.others; ++i) Make(std::filesystem::path(dir) / Family(i), 100L * (i + 1));
        const std::string current = Family(99);
        if (c.currentAge > 0) Make(std::filesystem::path(dir) / current, c.currentAge);

        platform::LogCapture log;
        NewestFiles::Outcome outcome = NewestFiles::Keep(dir, Prefix, Suffix, c.count, current);

        const size_t places = std::max<size_t>(c.count, 1) - 1;
        std::set<std::string> expected;
        for (int i = c.others - 1; i >= 0 && expected.size() < places; --i) expected.insert(Family(i));
        if (c.currentAge > 0) expected.insert(current);
        EXPECT_EQ(Names(), expected);
        EXPECT_TRUE(outcome.listed);
        EXPECT_EQ(outcome.kept, expected.size());
        EXPECT_EQ(outcome.removed, c.others + (c.currentAge > 0 ? 1u : 0u) - expected.size());
        EXPECT_EQ(outcome.failed, 0u);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, ""), 0);
        if (c.currentAge > 0) {
            // Marked as used: it outlives every file here at the next bound.
            for (const std::string& name : expected) {
                if (name == current) continue;
                EXPECT_TRUE(Later(Modified(dir + "/" + current), Modified(dir + "/" + name))) << name;
            }
        }
    }
}

// Only regular files named by the family go: other names, the temporaries of
// an atomic write, a folder or a link with a family name, and whatever such a
// link points at outside the folder all stay. A call whose names could reach
// outside the family is refused whole.
TEST_F(NewestFilesTest, TouchesNothingOutsideTheFamilyOrTheFolder) {
    const std::filesystem::path data(dir);
    const std::filesystem::path outside = root / (std::string(Prefix) + "far" + Suffix);
    Make(outside, 10);
    const std::set<std::string> strangers = {"mesh.bin", "Mesh_1.bin", "mesh_1.bin.tmp", "xmesh_1.bin", "mesh_1.bi",
                                             "mesh_link.bin", "mesh_folder.bin", "save.dat"};
    for (const std::string& name : strangers) {
        if (name == "mesh_link.bin") std::filesystem::create_symlink(outside, data / name);
        else if (name == "mesh_folder.bin") std::filesystem::create_directories(data / name / "inside.bin");
        else Make(data / name, 10);
    }
    for (int i = 0; i < 3; ++i) Make(data / Family(i), 20 + i);

    struct Refused {
        const char* prefix;
        const char* suffix;
        std::string current;
    };
    const Refused refused[] = {
        {"", "", "mesh_5.bin"},
        {"", Suffix, "mesh_5.bin"},
        {"../mesh_", Suffix, "../mesh_5.bin"},
        {Prefix, "/x.bin", "mesh_/x.bin"},
        {Prefix, Suffix, "mesh_/../../mesh_5.bin"},
        {Prefix, Suffix, "other.bin"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(std::string(r.prefix) + "|" + r.suffix + "|" + r.current);
        platform::LogCapture log;
        NewestFiles::Outcome outcome = NewestFiles::Keep(dir, r.prefix, r.suffix, 1, r.current);
        EXPECT_FALSE(outcome.listed);
        EXPECT_EQ(outcome.removed, 0u);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Keeping the newest files"), 1);
    }
    EXPECT_EQ(Names().size(), strangers.size() + 3);

    // A link in use is neither followed to be marked nor given a place.
    NewestFiles::Outcome outcome = NewestFiles::Keep(dir, Prefix, Suffix, 4, "mesh_link.bin");
    EXPECT_EQ(outcome.removed, 0u);
    EXPECT_EQ(outcome.kept, 3u);
    EXPECT_EQ(Modified(outside).tv_sec, 10);

    outcome = NewestFiles::Keep(dir, Prefix, Suffix, 1, Family(0));
    EXPECT_EQ(outcome.removed, 2u);
    std::set<std::string> expected = strangers;
    expected.insert(Family(0));
    EXPECT_EQ(Names(), expected);
    EXPECT_TRUE(std::filesystem::exists(data / "mesh_folder.bin" / "inside.bin"));
    EXPECT_TRUE(std::filesystem::exists(outside));
}

// Makes `file` impossible to remove for this process until the guard goes: the
// immutable flag binds even the superuser; anyone else is stopped by a folder
// without write permission.
class Unremovable {
public:
    explicit Unremovable(std::filesystem::path f) : file(std::move(f)) {
        if (::geteuid() != 0) {
            ok = ::chmod(file.parent_path().c_str(), 0555) == 0;
            byMode = true;
        } else {
            ok = SetImmutable(true);
        }
    }
    ~Unremovable() {
        if (!ok) return;
        if (byMode) ::chmod(file.parent_path().c_str(), 0755);
        else SetImmutable(false);
    }
    bool ok = false;

private:
    bool SetImmutable(bool on) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    std::filesystem::path file;
    bool byMode = false;
};

TEST_F(NewestFilesTest, WhatCannotBeListedOrRemovedIsReportedAndTheRestCarriesOn) {
    {
        SCOPED_TRACE("no folder, and a file where the folder should be");
        for (const std::string& folder : {dir + "/missing", dir + "/" + Family(7)}) {
            Make(dir + "/" + Family(7), 10);
            platform::LogCapture log;
            NewestFiles::Outcome outcome = NewestFiles::Keep(folder, Prefix, Suffix, 1, Family(1));
            EXPECT_FALSE(outcome.listed);
            EXPECT_EQ(outcome.removed, 0u);
            EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Cannot list " + folder));
        }
        std::filesystem::remove(dir + "/" + Family(7));
    }

    const std::filesystem::path data(dir);
    for (int i = 0; i < 4; ++i) Make(data / Family(i), 100 + i);
    Unremovable stuck(data / Family(0));
    if (!stuck.ok) GTEST_SKIP() << "this process cannot make a file unremovable here";
    platform::LogCapture log;
    // Family(0) and Family(1) are past the bound; only the first resists.
    NewestFiles::Outcome outcome = NewestFiles::Keep(dir, Prefix, Suffix, 2, Family(3));
    EXPECT_TRUE(outcome.listed);
    if (::geteuid() == 0) {
        EXPECT_EQ(outcome.failed, 1u);
        EXPECT_EQ(outcome.removed, 1u);
        EXPECT_EQ(Names(), (std::set<std::string>{Family(0), Family(2), Family(3)}));
    } else {
        // Without write permission on the folder nothing can go.
        EXPECT_EQ(outcome.failed, 2u);
        EXPECT_EQ(outcome.removed, 0u);
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Cannot remove " + (data / Family(0)).string()));
    EXPECT_EQ(outcome.kept, Names().size());
}

}  // namespace
