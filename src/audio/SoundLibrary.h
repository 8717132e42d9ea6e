#pragma once

#include "platform/audio/AudioClip.h"

#include <string>
#include <vector>

namespace platform {
class Audio;
}

namespace game {

// The game's sounds, synthesised at start: one clip per sound name the game asks
// for (the effect names, "Click" for the button click), and the music — "ocean"
// and one gentle loop per map, "MusicWorld1", "MusicWorld2", "MusicWorld3" (the names
// the map scenes ask for).
// The composition root calls AddAll or AddAllInBackground once; desktop and
// headless get the same clips.
class SoundLibrary {
public:
    // Every clip made now, before this returns.
    static void AddAll(platform::Audio& audio);
    // Every clip known at once and made on the audio's worker thread, so a window
    // can show its first frame without waiting for the music.
    static void AddAllInBackground(platform::Audio& audio);

    // The clips, in a fixed order (effects, the click, then the music).
    static std::vector<platform::AudioClip> MakeAll();
    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& MusicNames();
    static constexpr const char* ClickName = "Click";
};

}  // namespace game
