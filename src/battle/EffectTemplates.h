#pragma once

#include "platform/pool/Template.h"

namespace game {

class GameController;

// The short effects of the game as particle systems: the smoke puff of a spawn,
// the level-up ring, the spark of a hit, the coin burst at the hero and the rare
// enchantment. Each plays once when handed out by its pool.
class EffectTemplates {
public:
    static platform::Template Smoke();
    static platform::Template LevelUp();
    static platform::Template Hit();
    static platform::Template CoinExplo();
    static platform::Template EnchantRare();
    // A bullet's impact.
    static platform::Template Impact();

    // Every template the game controller hands out: these effects, the coin, the
    // gate marker, the taming marker and the overhead display.
    static void Fill(GameController& gc);
};

}  // namespace game
