/*
 * Turns requests by name into sound on a set of voices. Awake has to run first: it creates the
 * voices and fills two tables, one for effects and one for music, and the play calls look a name
 * up there and copy the record's clip and volume onto a voice. Play, stop and pause calls touch a
 * voice only while holding the audio lock. Music has a single voice, and PauseBG and ContinueBG
 * share one routine handle, so at most one timed resume is pending. Without an audio facility the
 * voices stay null and the calls return early.
 */
#include "audio/AudioManager.h"

#include "audio/NameSound.h"
#include "audio/PooledAudioSource.h"
#include "core/KeyPre.h"
#include "core/PoolManager.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/pool/Pool.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <mutex>

namespace game {

namespace {
// The default of 1 means a switch that was never saved counts as on.
bool SwitchOn(const std::string& key) { return platform::Prefs::GetInt(key, 1) != 0; }
}  // namespace

void AudioManager::Awake() {
    // A second manager (a scene built twice) leaves the first one playing.
    if (instance != nullptr && instance != this) {
        GetScene().Destroy(&GetNode());
        return;
    }
    // Set before the facility check, so callers still find a manager when there is no audio.
    instance = this;
    audio = GetScene().GetFacility<platform::Audio>();
    if (audio == nullptr) {
        platform::Log::Error("AudioManager: no audio facility");
        return;
    }
    sourceBackGround = audio->CreateSource();
    sourceBackGround->loop = true;
    sourceClick = audio->CreateSource();
    sourceClick->clip = audio->FindClip(ClickClip);
    for (int i = 0; i < FixedSources; ++i) audioSourceOncePlay.push_back(audio->CreateSource());

    audioClips.clear();
    // Names without a clip are left out here, so asking for one later only logs a warning in
    // PlayOther.
    for (const auto& name : NameSound::All()) {
        if (const auto* clip = audio->FindClip(name)) audioClips.push_back(clip);
    }
    CreateSound();
    soundsBackGround.clear();
    // This clip is also in NameSound::All, so it lands in both tables: looping here, played once
    // as an effect.
    if (const auto* ocean = audio->FindClip(NameSound::ocean)) soundsBackGround.emplace_back(NameSound::ocean, ocean, true);

    // The recipe PlayOther spawns from. The component added here is also how PooledVoicesInUse
    // recognises its nodes.
    voiceTemplate = platform::Template("AudioSourceOncePlay", [](platform::Scene& scene, platform::Node* parent) {
        platform::Node* node = scene.CreateNode("AudioSourceOncePlay", parent);
        node->AddComponent<PooledAudioSource>();
        return node;
    });
}

// Cleared with the object itself: a scene torn down frees its components without
// OnDestroy, and the next game must not find this one.
AudioManager::~AudioManager() {
    // The test matters for a rejected second manager, whose destruction must not clear the pointer
    // to the first.
    if (instance == this) instance = nullptr;
}

// Rebuilds the effects table from audioClips, so it must run again after that list changes.
void AudioManager::CreateSound() {
    sounds.clear();
    for (const auto* clip : audioClips) {
        if (clip == nullptr) continue;
        Sound sound(clip->name, clip, false);
        sound.volume = 1.0f;
        sound.pitch = 1.0f;
        sounds.push_back(sound);
    }
}

void AudioManager::PlayOther(const std::string& nameSound) {
    if (!SwitchOn(KeyPre::Sound) || audio == nullptr) return;
    const Sound* sound = nullptr;
    for (const auto& s : sounds) {
        if (s.name == nameSound) {
            sound = &s;
            break;
        }
    }
    if (sound == nullptr) {
        platform::Log::Warning("Not Found {}", nameSound);
        return;
    }
    {
        std::lock_guard guard(audio->Lock());
        for (auto* source : audioSourceOncePlay) {
            // A busy voice is skipped, not cut off; with three playing, a fourth effect falls
            // through to the pool.
            if (source->IsPlaying()) continue;
            source->loop = sound->loop;
            source->clip = sound->clip;
            source->volume = sound->volume;
            source->Play();
            return;
        }
    }
    // Every fixed voice is busy: borrow one from the effects pool for the clip's length.
    platform::Pool* pool = PoolManager::ins != nullptr ? PoolManager::ins->effect : nullptr;
    // With no pool the effect is simply dropped.
    if (pool == nullptr) return;
    platform::Node* node = pool->Spawn(voiceTemplate, GetNode().Position());
    auto* voice = node != nullptr ? node->GetComponent<PooledAudioSource>() : nullptr;
    if (voice == nullptr || voice->source == nullptr) return;
    {
        // The guard ends before Despawn because the voice's OnDisable takes the same lock.
        std::lock_guard guard(audio->Lock());
        voice->source->loop = sound->loop;
        voice->source->clip = sound->clip;
        voice->source->volume = sound->volume;
        voice->source->Play();
    }
    pool->Despawn(node, sound->clip != nullptr ? sound->clip->Length() : 0.0f);
}

int AudioManager::PooledVoicesInUse() const {
    platform::Pool* pool = PoolManager::ins != nullptr ? PoolManager::ins->effect : nullptr;
    if (pool == nullptr) return 0;
    int count = 0;
    for (auto* node : pool->Spawned()) {
        // Counts by component, so other nodes spawned from this pool are ignored.
        if (node->GetComponent<PooledAudioSource>() != nullptr) ++count;
    }
    return count;
}

// Stops at most one fixed voice per call; if two play the same effect, the other goes on.
void AudioManager::StopOther(const std::string& nameSound) {
    if (audio == nullptr) return;
    std::lock_guard guard(audio->Lock());
    for (auto* source : audioSourceOncePlay) {
        if (source->clip != nullptr && source->IsPlaying() && source->clip->name == nameSound) {
            source->Stop();
            return;
        }
    }
}

void AudioManager::StopAllSound() {
    if (audio == nullptr) return;
    std::lock_guard guard(audio->Lock());
    for (auto* source : audioSourceOncePlay) source->Stop();
}

void AudioManager::Click() {
    if (!SwitchOn(KeyPre::Sound) || sourceClick == nullptr) return;
    std::lock_guard guard(audio->Lock());
    sourceClick->Play();
}

void AudioManager::PlayBackGround(const std::string& names) {
    if (!SwitchOn(KeyPre::Music) || sourceBackGround == nullptr) return;
    std::lock_guard guard(audio->Lock());
    // Asking again for the track already playing must not restart it.
    if (sourceBackGround->IsPlaying() && sourceBackGround->clip != nullptr && sourceBackGround->clip->name == names) {
        return;
    }
    const Sound* track = nullptr;
    for (const auto& s : soundsBackGround) {
        if (s.name == names) {
            track = &s;
            break;
        }
    }
    // An unknown name leaves the current track untouched.
    if (track == nullptr) {
        platform::Log::Warning("Sound: {} not found", names);
        return;
    }
    sourceBackGround->loop = true;
    sourceBackGround->clip = track->clip;
    sourceBackGround->volume = track->volume;
    sourceBackGround->Play();
}

// Ignores the Music switch, so music can still be stopped after it is turned off.
void AudioManager::StopBackGround() {
    if (sourceBackGround == nullptr) return;
    std::lock_guard guard(audio->Lock());
    sourceBackGround->Stop();
}

void AudioManager::PauseBG(bool win) {
    if (sourceBackGround == nullptr) return;
    // Drops an earlier wait, which would resume the music too soon. A loss at 0 s followed by a
    // win at 2 s resumes at 4.7 s, not at 4 s.
    StopRoutine(pauseRoutine);
    pauseRoutine = StartRoutine(IePauseBG(win));
}

platform::Routine AudioManager::IePauseBG(bool win) {
    {
        // This guard sits in its own block so the lock is not held across the wait of several
        // seconds.
        std::lock_guard guard(audio->Lock());
        sourceBackGround->Pause();
    }
    co_await platform::Wait(win ? 2.7f : 4.0f);
    std::lock_guard guard(audio->Lock());
    sourceBackGround->UnPause();
}

void AudioManager::ContinueBG() {
    if (sourceBackGround == nullptr || sourceBackGround->clip == nullptr) return;
    // Cancelled before the switch is read, so the timed resume cannot bring the music back when it
    // is off.
    StopRoutine(pauseRoutine);
    pauseRoutine = {};
    if (!SwitchOn(KeyPre::Music)) return;  // music switched off meanwhile stays off
    std::lock_guard guard(audio->Lock());
    // Resume where the jingle paused it; a stopped track starts again.
    if (sourceBackGround->IsPaused()) sourceBackGround->UnPause();
    else if (!sourceBackGround->IsPlaying()) sourceBackGround->Play();
}

void AudioManager::Vibration() {
    if (!SwitchOn(KeyPre::Vibra) || audio == nullptr) return;
    audio->Vibrate();
}

}  // namespace game
