#include "platform/audio/Audio.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <exception>

namespace platform {

Audio::~Audio() {
    {
        std::lock_guard guard(jobsLock);
        stopping = true;
    }
    jobsChanged.notify_all();
    if (maker.joinable()) maker.join();
}

void Audio::AddClip(AudioClip clip) {
    // A clip still being made is not swapped under the thread making it.
    if (auto it = clips.find(clip.name); it != clips.end() && !it->second.Ready()) WaitForClips();
    std::lock_guard guard(lock);
    std::string name = clip.name;
    clips[name] = std::move(clip);
}

void Audio::AddClipMadeLater(const std::string& name, std::function<AudioClip()> make) {
    if (auto it = clips.find(name); it != clips.end() && !it->second.Ready()) WaitForClips();
    AudioClip* slot = nullptr;
    {
        std::lock_guard guard(lock);
        slot = &clips[name];
        *slot = AudioClip{};
        slot->name = name;
        slot->ready.store(false, std::memory_order_release);
    }
    {
        std::lock_guard guard(jobsLock);
        jobs.push_back({slot, std::move(make)});
        if (!maker.joinable()) maker = std::thread([this] { MakeClips(); });
    }
    jobsChanged.notify_all();
}

void Audio::WaitForClips() {
    std::unique_lock guard(jobsLock);
    jobsChanged.wait(guard, [this] { return (jobs.empty() && !making) || stopping; });
}

void Audio::MakeClips() {
    std::unique_lock guard(jobsLock);
    for (;;) {
        jobsChanged.wait(guard, [this] { return !jobs.empty() || stopping; });
        if (stopping) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        making = true;
        guard.unlock();
        AudioClip made;
        try {
            made = job.make();
        } catch (const std::exception& e) {
            // A clip that cannot be made stays silent; the game goes on without it.
            Log::Error("Audio: could not make {}: {}", job.clip->name, e.what());
        }
        // Everything a reader looks at once the clip is ready, written before it is.
        job.clip->sampleRate = made.sampleRate;
        job.clip->samples = std::move(made.samples);
        job.clip->ready.store(true, std::memory_order_release);
        guard.lock();
        making = false;
        jobsChanged.notify_all();
    }
}

const AudioClip* Audio::FindClip(const std::string& name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

AudioSource* Audio::CreateSource() {
    std::lock_guard guard(lock);
    sources.push_back(std::make_unique<AudioSource>());
    return sources.back().get();
}

void Audio::Update(float dt) {
    if (deviceDriven) return;
    // Most voices are silent most of the time; they are passed over without a call.
    for (auto& source : sources) {
        if (source->IsPlaying()) source->Advance(dt);
    }
}

void Audio::Mix(float* out, int frames, int rate) {
    std::fill(out, out + frames, 0.0f);
    std::lock_guard guard(lock);
    for (auto& source : sources) source->MixInto(out, frames, rate, masterVolume);
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Audio::Vibrate() {
    ++vibrations;
    if (onVibrate) onVibrate();
}

}  // namespace platform
