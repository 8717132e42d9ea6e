#pragma once

#include <string>

namespace game {

// Preference keys of the switches and the egg clock. "Sound", "Music" and "Vibra" are
// 1 (on) when absent: every reader passes that default.
struct KeyPre {
    static inline const std::string Sound = "Sound";
    static inline const std::string Music = "Music";
    static inline const std::string Vibra = "Vibra";
    static inline const std::string TimeEgg = "TimeEgg";  // local date and time of the last pause or quit
};

}  // namespace game
