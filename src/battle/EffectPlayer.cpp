/*
 * Clears leftover particles and replays the node's particle system whenever this behaviour is
 * enabled.
 */
#include "battle/EffectPlayer.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"

namespace game {

void EffectPlayer::OnEnable() {
    if (auto* fx = GetNode().GetComponent<platform::ParticleSystem>()) {
        fx->Clear();
        fx->Play();
    }
}

}  // namespace game
