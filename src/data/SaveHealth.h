#pragma once

#include <string>
#include <vector>

namespace game {

// What went wrong with the save files this session, kept for the player's notice.
// Written where files are read and written (which may be another thread), read by
// the interface once a frame.
class SaveHealth {
public:
    // A record could not be written (or is barred from being written).
    static void WriteFailed(const std::string& path);
    static void WriteSucceeded();
    // A save file that could not be used was moved aside (or left alone because it
    // could not be read); its record starts from first-run defaults.
    static void FileSetAside(const std::string& path);

    // Raised each time saving starts failing after it worked (or from the start):
    // one notice a run of failures, not one a write.
    static int FailureRuns();
    static bool Failing();
    static std::vector<std::string> SetAsideFiles();
    static size_t SetAsideCount();

    // Forgets everything (a new game in the same process: tests).
    static void Reset();
};

}  // namespace game
