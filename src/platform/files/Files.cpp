#include "platform/files/Files.h"

#include "platform/log/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool Files::Delete(const std::string& path) {
    std::error_code error;
    return std::filesystem::remove(path, error);
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
    AtomicWriter writer(path);
    return writer.Write(bytes) && writer.Commit();
}

bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        Log::Error("Cannot rename {} to {}: {}", from, to, error.message());
        return false;
    }
    return true;
}

AtomicWriter::AtomicWriter(std::string target) : path(std::move(target)) {
    temporaryPath = path + ".tmp";
    fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failed = true;
        Log::Error("Cannot write {}: {}", temporaryPath, std::strerror(errno));
    }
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
            Log::Error("Cannot write {}: {}", temporaryPath, std::strerror(errno));
            failed = true;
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
        Log::Error("Cannot replace {}: {}", path, std::strerror(errno));
        ::unlink(temporaryPath.c_str());
        failed = true;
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
