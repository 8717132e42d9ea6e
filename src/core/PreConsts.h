#pragma once

namespace game {

// Preference keys shared as constants.
struct PreConsts {
    static constexpr const char* FIRST_START = "first_start";
    static constexpr const char* BOOK_TUTORIAL = "book_tutorial";
};

}  // namespace game
