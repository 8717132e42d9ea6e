#pragma once

#include <array>
#include <string>

namespace game {

// The names effects and music are asked for by. A few are vocabulary only: no
// game operation plays them, but the sound library still carries them.
struct NameSound {
    static inline const std::string BLOOMSDATACTIVATION = "BLOOMSDATACTIVATION";  // the treasure popup opens
    static inline const std::string Evolve = "Evolve";                    // the evolution screen opens
    static inline const std::string coins_drop = "coins-drop";
    static inline const std::string ExplosionEvolution = "ExplosionEvolution";  // the evolution burst
    static inline const std::string Gotcha = "Gotcha";                    // the squad is healed
    static inline const std::string HealPop = "HealPop";
    static inline const std::string long_egg = "long_egg";
    static inline const std::string MenuClose = "MenuClose";
    static inline const std::string ocean = "ocean";                      // map-choice and fishing music
    static inline const std::string paperpageturn = "paperpageturn";      // the inventory opens from the HUD
    static inline const std::string Punch1 = "Punch1";
    static inline const std::string Punch2 = "Punch2";
    static inline const std::string Punch3 = "Punch3";
    static inline const std::string running = "running";                  // the hero's footsteps
    static inline const std::string WOOSHFAST = "WOOSHFAST";              // the fishing line is cast
    static inline const std::string coinSpawn = "coinSpawn";              // coins are added or dropped
    static inline const std::string CoinExplo = "CoinExplo";              // a treasure box is spawned
    static inline const std::string Tele = "Tele";                        // the hero teleports
    static inline const std::string Dapxe = "Dapxe";                      // the bicycle is pedalled
    static inline const std::string BikeRing = "BikeRing";                // the bicycle bell
    static inline const std::string POP = "POP";                          // the HUD's context button changes
    static inline const std::string Levelup = "Levelup";                  // a pet levels up
    static inline const std::string Lose = "Lose";                        // the squad is defeated
    static inline const std::string CollectPet = "CollectPet";            // a monster is tamed

    // Every name above, in this order: the effects table is built from these clips.
    static const std::array<std::string, 24>& All() {
        static const std::array<std::string, 24> all{
            BLOOMSDATACTIVATION, Evolve, coins_drop, ExplosionEvolution, Gotcha, HealPop, long_egg, MenuClose,
            ocean, paperpageturn, Punch1, Punch2, Punch3, running, WOOSHFAST, coinSpawn,
            CoinExplo, Tele, Dapxe, BikeRing, POP, Levelup, Lose, CollectPet};
        return all;
    }
};

}  // namespace game
