#pragma once

#include "audio/Sound.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace platform {
class Audio;
}

namespace game {

// The game's one player of effects, the click and the music. Effects are asked for
// by name and played on the first free voice of a small fixed set; when all are
// busy a pooled voice plays it and goes back after the clip. The "Sound", "Music"
// and "Vibra" switches are read at every call, so a settings change counts at once.
class AudioManager : public platform::Behaviour {
public:
    static inline AudioManager* instance = nullptr;

    static constexpr int FixedSources = 3;
    static inline const std::string ClickClip = "Click";

    std::vector<const platform::AudioClip*> audioClips;    // the clips the effects table is made from
    platform::AudioSource* sourceBackGround = nullptr;     // the music voice
    platform::AudioSource* sourceClick = nullptr;
    std::vector<platform::AudioSource*> audioSourceOncePlay;  // the fixed effect voices
    std::vector<Sound> sounds;                              // the effects table
    std::vector<Sound> soundsBackGround;                    // the music table

    ~AudioManager() override;
    void Awake() override;

    void PlayOther(const std::string& nameSound);
    void StopOther(const std::string& nameSound);
    void StopAllSound();
    void Click();
    void PlayBackGround(const std::string& names);
    void StopBackGround();
    // Pauses the music for a jingle: 2.7 s for a win, 4 s otherwise.
    void PauseBG(bool win);
    void ContinueBG();
    void Vibration();
    void CreateSound();

    // The voices handed out by the effects pool that are still out.
    int PooledVoicesInUse() const;

private:
    platform::Routine IePauseBG(bool win);

    platform::Audio* audio = nullptr;
    platform::Template voiceTemplate;
    platform::RoutineHandle pauseRoutine;
};

}  // namespace game
