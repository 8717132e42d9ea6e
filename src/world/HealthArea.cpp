#include "world/HealthArea.h"

#include "battle/PlayerCombat.h"
#include "core/Tags.h"
#include "platform/scene/Node.h"

namespace game {

void HealthArea::OnTriggerEnter(platform::Node& other) {
    if (!other.CompareTag(Tags::Player)) return;
    auto* combat = other.GetComponentInParent<PlayerCombat>();
    if (combat == nullptr) return;
    combat->OnHealthArea();
    TriggerPlayer();
}

void HealthArea::OnTriggerExit(platform::Node& other) {
    if (!other.CompareTag(Tags::Player)) return;
    if (auto* combat = other.GetComponentInParent<PlayerCombat>()) combat->ExitHealthArea();
}

}  // namespace game
