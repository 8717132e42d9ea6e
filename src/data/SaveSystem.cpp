#include "data/SaveSystem.h"

#include "data/SaveRecordCodec.h"
#include "platform/files/FileWriter.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace game {

using platform::Files;
using platform::Log;

namespace {

// Older damaged copies are kept too: each may be the only trace of a player's
// progress. Past this many the last name is reused.
constexpr int MaxDamagedCopies = 99;

std::string DamagedPath(const std::string& path) {
    std::string first = path + ".damaged";
    if (!Files::Exists(first)) return first;
    for (int copy = 2; copy < MaxDamagedCopies; ++copy) {
        std::string numbered = first + "." + std::to_string(copy);
        if (!Files::Exists(numbered)) return numbered;
    }
    return first + "." + std::to_string(MaxDamagedCopies);
}

}  // namespace

template <typename T>
bool SaveSystem::SaveData(const T& data, const std::string& path) {
    // The fsyncs of a durable replacement take milliseconds: in the game they
    // happen on the writer thread, off the frame.
    return platform::FileWriter::Shared().Write(path, SaveRecordCodec::Encode(data));
}

bool SaveSystem::Flush() { return platform::FileWriter::Shared().Flush(); }

template <typename T>
std::optional<T> SaveSystem::LoadData(const std::string& path) {
    if (!Files::Exists(path)) {
        Log::Error("Save file not found in{}", path);
        return std::nullopt;
    }
    std::optional<std::string> bytes = Files::ReadAll(path);
    if (!bytes) {
        // Unreadable is not damaged (permissions, a busy disk): leave the file be.
        Log::Error("Cannot read save file {}", path);
        return std::nullopt;
    }
    SaveDecodeResult<T> result = SaveRecordCodec::Decode<T>(*bytes);
    switch (result.status) {
        case SaveDecodeStatus::Ok: return std::move(result.record);
        case SaveDecodeStatus::OtherRecord:
            Log::Warning("Save file {} {}", path, result.message);
            return std::nullopt;
        case SaveDecodeStatus::Damaged: break;
    }
    // Set aside rather than deleted, so the next save cannot overwrite the
    // player's only copy; the caller goes on with first-run defaults.
    std::string aside = DamagedPath(path);
    if (Files::Rename(path, aside)) {
        Log::Error("Save file {} is damaged ({}); moved to {}", path, result.message, aside);
    } else {
        Log::Error("Save file {} is damaged ({}) and could not be moved aside", path, result.message);
    }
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
