#include "platform/files/Files.h"

#include "platform/files/FileWriter.h"
#include "platform/log/Log.h"

#include <fmt/format.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
std::string& Folder() {
    static std::string folder = ".";
    return folder;
}
}  // namespace

void Files::SetDataFolder(std::string folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Cannot create data folder {}: {}", folder, error.message());
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    Folder() = std::move(folder);
}

const std::string& Files::DataFolder() { return Folder(); }

std::string Files::DefaultDataFolder(const std::string& org, const std::string& app) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg != nullptr && *xdg != '\0') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr && *home != '\0' ? home : ".") + "/.local/share";
    }
    return base + "/" + org + "/" + app;
}

// Every look at a file first lets the writer thread finish an image of it still
// in hand, so the newest image is what anyone sees.
bool Files::Exists(const std::string& path) {
    FileWriter::WaitForShared(path);
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool Files::Delete(const std::string& path) {
    FileWriter::WaitForShared(path);
    std::error_code error;
    return std::filesystem::remove(path, error);
}

std::optional<std::string> Files::ReadAll(const std::string& path, size_t maxBytes, std::string* why) {
    FileWriter::WaitForShared(path);
    auto fail = [why](std::string reason) -> std::optional<std::string> {
        if (why != nullptr) *why = std::move(reason);
        return std::nullopt;
    };
    // Non-blocking, so that opening a FIFO does not wait for a writer; the kind is
    // checked on the open descriptor, so it cannot change in between.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        std::string reason = std::strerror(errno);
        ::close(fd);
        return fail(reason);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        return fail(fmt::format("{} bytes, more than the {} a file may have", info.st_size, maxBytes));
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            std::string reason = std::strerror(errno);
            ::close(fd);
            return fail(reason);
        }
        if (got == 0) break;
        // A file that grows while it is read is held to the same bound.
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
            ::close(fd);
            return fail(fmt::format("more than the {} bytes a file may have", maxBytes));
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    FileWriter::WaitForShared(path);  // an older image must not land after this one
    AtomicWriter writer(path);
    return writer.Write(bytes) && writer.Commit();
}

bool Files::Rename(const std::string& from, const std::string& to) {
    FileWriter::WaitForShared(from);
    FileWriter::WaitForShared(to);
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        Log::Error("Cannot rename {} to {}: {}", from, to, error.message());
        return false;
    }
    return true;
}

namespace {

// A rename that fails rather than replace an existing name.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: a hard link cannot replace either.
    if (::link(from.c_str(), to.c_str()) != 0) return -1;
    return ::unlink(from.c_str());
}

}  // namespace

std::optional<std::string> Files::SetAside(const std::string& path, const std::string& suffix) {
    FileWriter::WaitForShared(path);
    // Bounded only so that a folder full of copies cannot keep the loop going for ever.
    constexpr int MaxCopies = 100000;
    for (int copy = 1; copy <= MaxCopies; ++copy) {
        std::string name = path + suffix + (copy == 1 ? std::string() : "." + std::to_string(copy));
        if (RenameNoReplace(path, name) == 0) return name;
        if (errno != EEXIST) {
            Log::Error("Cannot move {} to {}: {}", path, name, std::strerror(errno));
            return std::nullopt;
        }
    }
    Log::Error("Cannot move {} aside: {} copies are there already", path, MaxCopies);
    return std::nullopt;
}

AtomicWriter::AtomicWriter(std::string target) : AtomicWriter(std::move(target), true) {}

AtomicWriter::AtomicWriter(std::string target, bool logs) : path(std::move(target)), logErrors(logs) {
    temporaryPath = path + ".tmp";
    fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(fmt::format("Cannot write {}: {}", temporaryPath, std::strerror(errno)));
}

void AtomicWriter::Fail(std::string message) {
    failed = true;
    error = std::move(message);
    if (logErrors) Log::Error("{}", error);
}

AtomicWriter::~AtomicWriter() {
    if (fd >= 0) {
        ::close(fd);
        ::unlink(temporaryPath.c_str());
    }
}

bool AtomicWriter::Write(std::string_view bytes) {
    if (failed) return false;
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(fmt::format("Cannot write {}: {}", temporaryPath, std::strerror(errno)));
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool AtomicWriter::Commit() {
    if (failed || fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    fd = -1;
    if (ok) ok = ::rename(temporaryPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        Fail(fmt::format("Cannot replace {}: {}", path, std::strerror(errno)));
        ::unlink(temporaryPath.c_str());
        return false;
    }
    // The rename itself lives in the folder; sync it so it survives a power loss.
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::string folder = parent.empty() ? std::string(".") : parent.string();
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace platform
