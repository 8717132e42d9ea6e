#include "platform/files/NewestFiles.h"

#include "platform/files/FileWriter.h"
#include "platform/log/Log.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

namespace platform {

namespace {

struct Candidate {
    std::string name;
    struct timespec modified {};
};

bool NewerFirst(const Candidate& a, const Candidate& b) {
    // Equal times (a coarse file system) fall back to the name, so the same
    // folder always loses the same files.
    return std::tie(b.modified.tv_sec, b.modified.tv_nsec, a.name) <
           std::tie(a.modified.tv_sec, a.modified.tv_nsec, b.name);
}

struct CloseFolder {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

bool NewestFiles::InFamily(std::string_view name, std::string_view prefix, std::string_view suffix) {
    return name.size() >= prefix.size() + suffix.size() && name.substr(0, prefix.size()) == prefix &&
           name.substr(name.size() - suffix.size()) == suffix && name.find('/') == std::string_view::npos &&
           name != "." && name != "..";
}

NewestFiles::Outcome NewestFiles::Keep(const std::string& folder, std::string_view prefix, std::string_view suffix,
                                       size_t count, std::string_view current) {
    Outcome outcome;
    // An empty prefix or a folder part in either end would reach files that are
    // not the family's: refuse rather than guess.
    if (prefix.empty() || prefix.find('/') != std::string_view::npos || suffix.find('/') != std::string_view::npos) {
        Log::Warning("Keeping the newest files in {}: '{}...{}' is not a family of names", folder, prefix, suffix);
        return outcome;
    }
    if (!InFamily(current, prefix, suffix)) {
        Log::Warning("Keeping the newest files in {}: {} is not one of '{}...{}'", folder, current, prefix, suffix);
        return outcome;
    }
    count = std::max<size_t>(count, 1);

    // Everything below goes through the folder's descriptor with plain names, so
    // no name can lead outside it and a link is never followed.
    std::unique_ptr<DIR, CloseFolder> dir(::opendir(folder.c_str()));
    if (!dir) {
        Log::Warning("Cannot list {}: {}", folder, std::strerror(errno));
        return outcome;
    }
    const int folderFd = ::dirfd(dir.get());
    const std::string currentName(current);

    struct stat info {};
    if (::fstatat(folderFd, currentName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)) {
        // Read again now, so it is the last to go when others are written later.
        if (::utimensat(folderFd, currentName.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) != 0) {
            Log::Warning("Cannot mark {}/{} as used: {}", folder, currentName, std::strerror(errno));
        }
        outcome.kept = 1;
    }

    std::vector<Candidate> others;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir.get());
        if (entry == nullptr) {
            if (errno != 0) {
                Log::Warning("Cannot list {}: {}", folder, std::strerror(errno));
                return outcome;
            }
            break;
        }
        std::string_view name = entry->d_name;
        if (name == current || !InFamily(name, prefix, suffix)) continue;
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
        if (!S_ISREG(info.st_mode)) continue;
        others.push_back({std::string(name), info.st_mtim});
    }
    outcome.listed = true;

    std::sort(others.begin(), others.end(), NewerFirst);
    const size_t room = count - 1;  // one place is `current`'s
    for (size_t i = 0; i < others.size(); ++i) {
        if (i < room) {
            ++outcome.kept;
            continue;
        }
        const std::string path = folder + "/" + others[i].name;
        // An image of it still on its way to disk would bring it back.
        FileWriter::WaitForShared(path);
        if (::unlinkat(folderFd, others[i].name.c_str(), 0) == 0 || errno == ENOENT) {
            ++outcome.removed;
        } else {
            Log::Warning("Cannot remove {}: {}", path, std::strerror(errno));
            ++outcome.failed;
            ++outcome.kept;
        }
    }
    return outcome;
}

}  // namespace platform
