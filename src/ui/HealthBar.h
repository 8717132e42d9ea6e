#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Image;
}

namespace game {

// A health bar: over a monster's head (inside its InfoMonsterUI) and in the HUD's
// squad boxes. The fill shows currentHealth as a share of maxHealth.
class HealthBar : public platform::Behaviour {
public:
    static constexpr float FillTime = 0.2f;  // seconds an UpdateHealth animation takes

    platform::ui::Image* imgHealth = nullptr;        // the fill
    platform::ui::Image* imgBorderHealth = nullptr;  // the frame
    float maxHealth = 0.0f;
    float currentHealth = 0.0f;

    // Full bar with `maxHeal` as the maximum.
    void OnSpawn(float maxHeal);
    // Jumps to `amount` at once, stopping a running animation where it is.
    void SetCurrentHealth(float amount);
    // Animates the fill to `currentH`. A running animation is not stopped: the new
    // one starts from where the bar stands.
    void UpdateHealth(float currentH);
    void Active(bool value);
    // Frame: evolved over rare over normal.
    void SetBorder(bool rare, bool evolve);
    int Border() const { return border; }
    // The entry of a border list (0 normal, 1 rare, 2 evolved): evolved wins over rare.
    static int BorderIndex(bool rare, bool evolve) { return evolve ? 2 : (rare ? 1 : 0); }
    float Fill() const;

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }

private:
    float Share(float health) const { return maxHealth > 0.0f ? health / maxHealth : 0.0f; }

    platform::TweenHandle tHealth;
    int border = 0;  // 0 normal, 1 rare, 2 evolved
};

}  // namespace game
