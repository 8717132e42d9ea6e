#include "platform/audio/Audio.h"

#include <algorithm>

namespace platform {

void Audio::AddClip(AudioClip clip) {
    std::lock_guard guard(lock);
    std::string name = clip.name;
    clips[name] = std::move(clip);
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
    for (auto& source : sources) source->Advance(dt);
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
