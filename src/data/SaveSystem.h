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

    // Nothing when the file is missing (logged as "Save file not found in" + path).
    // A file that is not this record (damaged, or holding another record) is
    // logged, moved aside with a ".damaged" suffix (".damaged.2", ... never
    // replacing an earlier copy) and reported as missing. One that cannot be read
    // at all (a folder or a pipe in its place, no permission) is left alone, and
    // SaveData refuses to write over it for the rest of the session. Either way
    // SaveHealth hears of it, for the player's notice.
    template <typename T>
    static std::optional<T> LoadData(const std::string& path);

    // Something stands at the path: a file, or a folder, pipe or link in its place.
    static bool Present(const std::string& path);
    // Removes what interrupted saves left in the folder ("*.fun.tmp", the
    // preferences' temporary): each file beside one is whole. Only before the
    // first write of a session, when no save can be under way.
    static void RemoveStaleTemporaries(const std::string& folder);
    // Lifts the bar on files that could not be read (a new game in the same process).
    static void ForgetBarredFiles();
};

}  // namespace game
