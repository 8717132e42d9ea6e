/*
 * Positions a level badge, writes its number and colours its frame. Both border setters turn the
 * two flags into one index and use it to pick a colour from a list on the gameplay HUD, one list
 * for pets and another for enemies.
 */
#include "ui/LevelUIMonster.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/HealthBar.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"

#include <fmt/format.h>

namespace game {

namespace {

void ApplyBorder(platform::ui::Image* image, const std::vector<platform::Color>* list, int index) {
    // A negative index becomes a huge size_t in the cast, so this one comparison rejects both ends
    // of the range and the image keeps its colour.
    if (image == nullptr || list == nullptr || static_cast<size_t>(index) >= list->size()) return;
    image->color = (*list)[static_cast<size_t>(index)];
}

UIGamePlay* Hud() { return UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr; }

}  // namespace

void LevelUIMonster::Mid() {
    if (rectLevel != nullptr) rectLevel->SetAnchoredPosition({MidX, 0.0f});
}

void LevelUIMonster::Left() {
    if (rectLevel != nullptr) rectLevel->SetAnchoredPosition({0.0f, 0.0f});
}

void LevelUIMonster::SetLevel(int level) {
    if (txtLevel != nullptr) txtLevel->text = fmt::format("{0}", level + 1);
}

void LevelUIMonster::SetBorderLevelPet(bool rare, bool evolve) {
    // Stored before the HUD is looked up, so Border() is right even when no colour can be applied.
    border = HealthBar::BorderIndex(rare, evolve);
    UIGamePlay* hud = Hud();
    ApplyBorder(imgLevel, hud != nullptr ? &hud->borderLevel : nullptr, border);
}

void LevelUIMonster::SetBorderLevelEnemy(bool rare, bool evolve) {
    border = HealthBar::BorderIndex(rare, evolve);
    UIGamePlay* hud = Hud();
    ApplyBorder(imgLevel, hud != nullptr ? &hud->borderLevelEnemy : nullptr, border);
}

}  // namespace game
