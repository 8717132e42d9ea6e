#pragma once

#include <optional>
#include <string>

namespace game {

// Writes and reads one save record per file as an MS-NRBF stream.
// Implemented for SaveSquad, SaveInfoPlayer, SaveDataMonster, SaveDataCollection,
// SaveEgg and SaveLandMap.
class SaveSystem {
public:
    // Encodes the record here and hands the bytes to the file writer, which
    // replaces the file atomically: on its own thread in the game (only the
    // newest image waiting for a file is written; true once handed over, and a
    // failed write is logged, kept and reported by the next Flush), else at once
    // (false, and logged, when it could not be written). Reading the file
    // (LoadData, the file functions) waits for an image of it still in hand.
    template <typename T>
    static bool SaveData(const T& data, const std::string& path);

    // Waits until every save handed over is on disk (pause, quit, map change).
    // False (and logged) when a file could not be written.
    static bool Flush();

    // Nothing when the file is missing (logged as "Save file not found in" + path),
    // or holds another record. A file that cannot be read as a record at all is
    // logged, moved aside with a ".damaged" suffix and reported as missing.
    template <typename T>
    static std::optional<T> LoadData(const std::string& path);
};

}  // namespace game
