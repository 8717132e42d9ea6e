#pragma once

#include <optional>
#include <string_view>

namespace game {

// Which monster class a species' templates use. The two variants fire two bullets
// (from two start points) instead of one; everything else is the standard monster.
enum class MonsterVariant : int {
    Standard = 0,  // Pet / EnemyMonster
    Moai = 1,      // MoaiPet / MoaiMonster
    Tirock = 2,    // TirockPet / TirockMonster
};

std::optional<MonsterVariant> MonsterVariantFromText(std::string_view text);
std::string_view MonsterVariantName(MonsterVariant value);

}  // namespace game
