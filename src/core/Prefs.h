#pragma once

namespace game {

// The two progress flags kept in the preference store; an absent key reads 0.
class Prefs {
public:
    // 1 once the hero has reached the healing point of the first-run tutorial.
    static int FIRSTSTART();
    static void FIRSTSTART(int value);
    // 1 once the inventory tutorial has opened the inventory (the HUD then shows its button).
    static int BOOKTUTORIAL();
    static void BOOKTUTORIAL(int value);
};

}  // namespace game
