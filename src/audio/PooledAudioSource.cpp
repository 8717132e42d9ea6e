/*
 * Gives a pooled node its own sound source on waking and stops it when the node is disabled.
 */
#include "audio/PooledAudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"

#include <mutex>

namespace game {

void PooledAudioSource::Awake() {
    if (auto* audio = GetScene().GetFacility<platform::Audio>()) source = audio->CreateSource();
}

void PooledAudioSource::OnDisable() {
    // Still null if Awake found no audio facility.
    if (source == nullptr) return;
    auto* audio = GetScene().GetFacility<platform::Audio>();
    if (audio == nullptr) return;
    std::lock_guard guard(audio->Lock());
    source->Stop();
}

}  // namespace game
