#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Bounds a family of files that a program writes one of per choice (a seed, a
// setting) and would otherwise pile up for ever: the regular files of one folder
// whose names start with a prefix and end with a suffix. Only those are ever
// touched; folders, links and every other name in the folder are left alone.
// Nothing here stops the program: a folder that cannot be listed or a file that
// cannot be removed is logged as a warning and counted in the outcome.
class NewestFiles {
public:
    struct Outcome {
        bool listed = false;  // false: the folder could not be read, nothing was removed
        size_t kept = 0;      // files of the family left, `current` among them when it is on disk
        size_t removed = 0;
        size_t failed = 0;    // files that should have gone but could not be removed
    };

    // Keeps the newest `count` files of the family by modification time. `current`
    // (a name of the family, in `folder`) is the one in use: marked as just used
    // when it is on disk, never removed, and given one of the `count` places even
    // before it is written, so the bound holds once it is. A count below one is one.
    static Outcome Keep(const std::string& folder, std::string_view prefix, std::string_view suffix, size_t count,
                        std::string_view current);

    // True when `name` is a plain name (no folder part) of the family.
    static bool InFamily(std::string_view name, std::string_view prefix, std::string_view suffix);
};

}  // namespace platform
