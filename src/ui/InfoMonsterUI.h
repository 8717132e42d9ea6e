#pragma once

#include "platform/pool/Template.h"
#include "platform/scene/Behaviour.h"

#include <cstdint>

namespace platform {
class Node;
namespace ui {
class RectTransform;
}
}  // namespace platform

namespace game {

class EnemyMonster;
class HealthBar;
class LevelUIMonster;

// The display over a monster's head: a health bar while it fights or heals, a
// level badge always, and over wild monsters a bobbing label for a rare monster
// or for a species the player can still tame. One template serves pets and wild
// monsters; each kind takes its copies from its own pool.
class InfoMonsterUI : public platform::Behaviour {
public:
    static constexpr float LabelHeight = 89.0f;  // canvas units above the display's origin

    HealthBar* healthBar = nullptr;
    LevelUIMonster* levelUiMonster = nullptr;
    platform::Node* rectText = nullptr;  // holds the labels; bobs while shown
    platform::Node* rareText = nullptr;
    platform::Node* newText = nullptr;

    // The display template (GameController.infoMonsterUI): a world canvas with the
    // bar, the badge and the labels wired to this component.
    static platform::Template CreatePrefab();

    void OnSpawn(EnemyMonster* enemyMonster, int level);
    void OnSpawnToPlayer();
    void OnBattle();
    void ExitBattle();
    void HideDead();
    // The tameable-species label; a rare monster keeps its rare label regardless.
    void HideTextNew();
    void ShowTextNew();

    bool Rare() const { return rare; }

    platform::UpdateGroup Group() const override { return platform::UpdateGroup::UI; }
    void Update(float dt) override;

private:
    bool rare = false;
    // The labels' widget, looked up again only after the scene's structure changed.
    void FindTextRect();
    platform::ui::RectTransform* textRect = nullptr;
    const platform::Node* textRectOf = nullptr;
    uint64_t textRectVersion = 0;
    float speed = 5.0f;      // radians per second of the bobbing
    float distance = 10.0f;  // canvas units of the bobbing
};

}  // namespace game
