#include "data/SaveSystem.h"

#include "data/SaveHealth.h"
#include "data/SaveRecordCodec.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace game {

using platform::Files;
using platform::Log;

namespace {

// A save is a few kilobytes; past this it cannot be one of ours.
constexpr size_t MaxSaveBytes = size_t{16} << 20;

// Files that could not be read at load: writing our defaults over them would
// destroy what they hold, so they are left alone for the rest of the session.
struct Barred {
    std::mutex lock;
    std::set<std::string> paths;
};

Barred& TheBarred() {
    static Barred barred;
    return barred;
}

void Bar(const std::string& path) {
    Barred& b = TheBarred();
    std::lock_guard guard(b.lock);
    b.paths.insert(path);
}

bool IsBarred(const std::string& path) {
    Barred& b = TheBarred();
    std::lock_guard guard(b.lock);
    return b.paths.count(path) != 0;
}

// A file that cannot be used as a record goes aside, never deleted and never
// written over, and the player hears of it.
void SetAside(const std::string& path, const std::string& reason) {
    if (std::optional<std::string> aside = Files::SetAside(path, ".damaged")) {
        Log::Error("Save file {} {}; moved to {}", path, reason, *aside);
    } else {
        Log::Error("Save file {} {} and could not be moved aside; it is not written this session", path, reason);
        Bar(path);
    }
    SaveHealth::FileSetAside(path);
}

}  // namespace

bool SaveSystem::Present(const std::string& path) {
    platform::FileWriter::WaitForShared(path);  // a first image may still be in hand
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

void SaveSystem::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const bool temporary = name.ends_with(".fun.tmp") || name == "prefs.json.tmp";
        std::error_code kind;
        if (!temporary || !entry.is_regular_file(kind) || entry.is_symlink(kind)) continue;
        if (Files::Delete(entry.path().string())) Log::Info("Removed {}, left by an interrupted save", entry.path().string());
    }
}

void SaveSystem::ForgetBarredFiles() {
    Barred& b = TheBarred();
    std::lock_guard guard(b.lock);
    b.paths.clear();
}

template <typename T>
bool SaveSystem::SaveData(const T& data, const std::string& path) {
    if (IsBarred(path)) {
        SaveHealth::WriteFailed(path);
        return false;
    }
    // The fsyncs of a durable replacement take milliseconds: in the game they
    // happen on the writer thread, off the frame, and the outcome reaches
    // SaveHealth from there.
    // Encoded into a buffer an earlier save was written from, so a save makes
    // no allocation for its image once the game has saved a few times.
    platform::FileWriter& writer = platform::FileWriter::Shared();
    std::string image = writer.Buffer();
    SaveRecordCodec::Encode(data, image);
    return writer.Write(path, std::move(image), [](bool written, const std::string& file) {
        if (written) {
            SaveHealth::WriteSucceeded();
        } else {
            SaveHealth::WriteFailed(file);
        }
    });
}

bool SaveSystem::Flush() { return platform::FileWriter::Shared().Flush(); }

template <typename T>
std::optional<T> SaveSystem::LoadData(const std::string& path) {
    if (!Present(path)) {
        Log::Error("Save file not found in{}", path);
        return std::nullopt;
    }
    std::string why;
    std::optional<std::string> bytes = Files::ReadAll(path, MaxSaveBytes, &why);
    if (!bytes) {
        // Unreadable is not damaged (a folder or a pipe in its place, permissions, a
        // busy disk): what is there is left as it is, and so is every save of it.
        Log::Error("Cannot read save file {} ({}); it is not written this session", path, why);
        Bar(path);
        SaveHealth::FileSetAside(path);
        return std::nullopt;
    }
    SaveDecodeResult<T> result = SaveRecordCodec::Decode<T>(*bytes);
    switch (result.status) {
        case SaveDecodeStatus::Ok: return std::move(result.record);
        case SaveDecodeStatus::OtherRecord:
            // One bit off in a class name reads as another record: just as damaged,
            // for the next save would write defaults over the player's only copy.
            SetAside(path, result.message);
            return std::nullopt;
        case SaveDecodeStatus::Damaged: break;
    }
    SetAside(path, "is damaged (" + result.message + ")");
    return std::nullopt;
}

#define TAMERLANDS_SAVE_FILE(T)                                               \
    template bool SaveSystem::SaveData<T>(const T&, const std::string&); \
    template std::optional<T> SaveSystem::LoadData<T>(const std::string&);
TAMERLANDS_SAVE_FILE(SaveSquad)
TAMERLANDS_SAVE_FILE(SaveInfoPlayer)
TAMERLANDS_SAVE_FILE(SaveDataMonster)
TAMERLANDS_SAVE_FILE(SaveDataCollection)
TAMERLANDS_SAVE_FILE(SaveEgg)
TAMERLANDS_SAVE_FILE(SaveLandMap)
#undef TAMERLANDS_SAVE_FILE

}  // namespace game
