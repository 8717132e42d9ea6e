#pragma once

#include <optional>
#include <string>

namespace game {

// Writes and reads one save record per file as an MS-NRBF stream.
// Implemented for SaveSquad, SaveInfoPlayer, SaveDataMonster, SaveDataCollection,
// SaveEgg and SaveLandMap.
class SaveSystem {
public:
    // Replaces the file atomically; false (and logged) when it could not be written.
    template <typename T>
    static bool SaveData(const T& data, const std::string& path);

    // Nothing when the file is missing (logged as "Save file not found in" + path),
    // or holds another record. A file that cannot be read as a record at all is
    // logged, moved aside with a ".damaged" suffix and reported as missing.
    template <typename T>
    static std::optional<T> LoadData(const std::string& path);
};

}  // namespace game
