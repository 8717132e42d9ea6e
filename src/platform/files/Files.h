#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The app's persistent data folder and the few file operations the game needs.
// The folder is set once by the executable (the per-user folder on desktop, a
// temporary folder in tests, or --data-dir).
class Files {
public:
    static void SetDataFolder(std::string folder);  // created when missing
    static const std::string& DataFolder();
    // The per-user folder the desktop uses too: $XDG_DATA_HOME/<org>/<app>, or
    // ~/.local/share/<org>/<app> (the same place SDL_GetPrefPath picks on Linux).
    static std::string DefaultDataFolder(const std::string& org, const std::string& app);

    static bool Exists(const std::string& path);
    static bool Delete(const std::string& path);  // true when a file was removed
    // Far above any file of ours (saves and content are kilobytes).
    static constexpr size_t DefaultMaxBytes = size_t{64} << 20;
    // The whole of a regular file. Nothing (with the reason in `why`, when given)
    // for a missing or unreadable file, for anything that is not a regular file
    // (a folder, a FIFO, a device: reading those blocks or never ends) and for a
    // file larger than maxBytes. A symbolic link is followed to what it names.
    static std::optional<std::string> ReadAll(const std::string& path, size_t maxBytes = DefaultMaxBytes,
                                              std::string* why = nullptr);
    // Replaces the file atomically: a crash at any moment leaves either the old
    // file or the new one, never a half-written one. False (and logged) on failure.
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    static bool Rename(const std::string& from, const std::string& to);
    // Moves a file (or whatever stands at `path`) to the first free name of
    // path + suffix, path + suffix + ".2", ".3", ... and returns that name. Never
    // replaces anything: each copy may be the only trace of what was there.
    // Nothing (logged) when it cannot be moved.
    static std::optional<std::string> SetAside(const std::string& path, const std::string& suffix);
};

// One atomic replacement in two steps, so a caller (and a test) can stop between
// them: bytes go to a temporary file beside the target, Commit flushes, fsyncs and
// renames it over the target. Dropped without Commit, the temporary is removed and
// the target is untouched.
class AtomicWriter {
public:
    explicit AtomicWriter(std::string path);
    // Without logging: a writer off the game's thread reports Error() itself.
    AtomicWriter(std::string path, bool logErrors);
    ~AtomicWriter();
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    bool Write(std::string_view bytes);
    bool Commit();
    const std::string& Error() const { return error; }

private:
    void Fail(std::string message);

    std::string path;
    std::string temporaryPath;
    int fd = -1;
    bool failed = false;
    bool logErrors = true;
    std::string error;
};

}  // namespace platform
