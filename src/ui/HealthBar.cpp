/*
 * Turns health values into the fill of a bar, either at once or through a short tween. OnSpawn
 * comes first, because it sets the maximum; while that is 0, every share is 0. The handle tHealth
 * lets OnSpawn and SetCurrentHealth kill the latest tween before they write the fill.
 */
#include "ui/HealthBar.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"

namespace game {

void HealthBar::OnSpawn(float maxHeal) {
    // A tween left running would go on writing its own values over the full bar.
    GetScene().GetTweens().Kill(tHealth);
    tHealth = {};
    maxHealth = maxHeal;
    currentHealth = maxHeal;
    if (imgHealth != nullptr) imgHealth->SetFillAmount(1.0f);
}

void HealthBar::SetCurrentHealth(float amount) {
    // Killed without completing: the bar stays where the animation had got to
    // until the line below puts it where it belongs.
    GetScene().GetTweens().Kill(tHealth);
    tHealth = {};
    currentHealth = amount;
    if (imgHealth != nullptr) imgHealth->SetFillAmount(Share(amount));
}

void HealthBar::UpdateHealth(float currentH) {
    // The number changes at once and only the picture lags: with a maximum of 200, a value of 50
    // slides the fill to 0.25 over FillTime.
    currentHealth = currentH;
    if (imgHealth == nullptr) return;
    platform::ui::Image* image = imgHealth;
    platform::Tween& tween = GetScene().GetTweens().Float([image] { return image->FillAmount(); },
                                                          [image](float v) { image->SetFillAmount(v); },
                                                          Share(currentH), FillTime);
    tween.SetEase(platform::Ease::Linear).SetTarget(image);
    tHealth = tween.Handle();
}

void HealthBar::Active(bool value) { GetNode().SetActive(value); }

void HealthBar::SetBorder(bool rare, bool evolve) {
    border = BorderIndex(rare, evolve);
    UIGamePlay* hud = UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr;
    if (hud == nullptr || imgBorderHealth == nullptr || static_cast<size_t>(border) >= hud->borderHealth.size()) return;
    imgBorderHealth->color = hud->borderHealth[static_cast<size_t>(border)];
}

// Without an image there is no animation to read, so the share of currentHealth stands in.
float HealthBar::Fill() const { return imgHealth != nullptr ? imgHealth->FillAmount() : Share(currentHealth); }

}  // namespace game
