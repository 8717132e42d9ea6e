#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// Clips and sources. Headless, Update advances the playing sources by game time;
// the desktop device instead pulls samples through Mix (from its audio thread,
// under the lock).
class Audio {
public:
    Audio() = default;
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    void AddClip(AudioClip clip);
    // A clip known by name at once (FindClip finds it; sources can hold it and
    // play it) whose samples `make` makes on a worker thread, clip after clip in
    // the order asked. A source playing a clip still being made waits, silent, at
    // its start and sounds from the moment the whole clip is in.
    void AddClipMadeLater(const std::string& name, std::function<AudioClip()> make);
    // Returns once every clip asked for is made.
    void WaitForClips();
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
    struct Job {
        AudioClip* clip;
        std::function<AudioClip()> make;
    };
    void MakeClips();

    std::map<std::string, AudioClip> clips;  // entries never move: sources point at them
    std::vector<std::unique_ptr<AudioSource>> sources;
    bool deviceDriven = false;
    int vibrations = 0;
    std::mutex lock;

    std::mutex jobsLock;
    std::condition_variable jobsChanged;
    std::deque<Job> jobs;
    bool making = false;  // a job taken off the queue and not yet done
    bool stopping = false;
    std::thread maker;
};

}  // namespace platform
