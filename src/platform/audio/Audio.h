#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Clips and sources. Headless, Update advances the playing sources by game time;
// the desktop device instead pulls samples through Mix (from its audio thread,
// under the lock).
class Audio {
public:
    void AddClip(AudioClip clip);
    const AudioClip* FindClip(const std::string& name) const;

    AudioSource* CreateSource();
    const std::vector<std::unique_ptr<AudioSource>>& Sources() const { return sources; }

    void Update(float dt);  // headless backend
    void Mix(float* out, int frames, int rate);  // desktop device: mono out, cleared first
    void SetDeviceDriven(bool value) { deviceDriven = value; }  // then Update leaves sources alone

    float masterVolume = 1.0f;

    // Device vibration: the desktop rumbles a gamepad; headless counts.
    void Vibrate();
    int VibrationCount() const { return vibrations; }
    std::function<void()> onVibrate;

    std::mutex& Lock() { return lock; }

private:
    std::map<std::string, AudioClip> clips;
    std::vector<std::unique_ptr<AudioSource>> sources;
    bool deviceDriven = false;
    int vibrations = 0;
    std::mutex lock;
};

}  // namespace platform
