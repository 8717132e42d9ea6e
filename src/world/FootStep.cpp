/*
 * Turns the named events of the animator on its own node into sounds: Awake installs the handler,
 * OnAnimationEvent matches the name exactly, and an unknown name does nothing.
 */
#include "world/FootStep.h"

#include "audio/AudioManager.h"
#include "audio/NameSound.h"
#include "platform/anim/Animator.h"
#include "platform/math/Random.h"
#include "platform/scene/Node.h"

namespace game {

namespace {
void Play(const std::string& name) {
    // With no audio manager the event passes in silence.
    if (AudioManager::instance != nullptr) AudioManager::instance->PlayOther(name);
}
}  // namespace

void FootStep::Awake() {
    if (auto* animator = GetNode().GetComponent<platform::Animator>()) {
        // Replaces whatever handler onEvent held before; the lambda keeps a bare pointer to this
        // component.
        animator->onEvent = [this](const std::string& event, const std::string&) { OnAnimationEvent(event); };
    }
}

void FootStep::OnAnimationEvent(const std::string& event) {
    if (event == "FootAudio") FootAudio();
    else if (event == "RingBike") RingBike();
    else if (event == "WheelBike") WheelBike();
}

void FootStep::FootAudio() { Play(NameSound::running); }

// The bell now and then: three rides in ten.
void FootStep::RingBike() {
    if (GetRandom().Range(0, 10) < 3) Play(NameSound::BikeRing);
}

void FootStep::WheelBike() { Play(NameSound::Dapxe); }

}  // namespace game
