#pragma once

namespace game {

class MonsterControl;

// One slot of the squad. Only idPet and unlock are saved; the rest is designer data.
struct MySquad {
    // How a closed slot opens.
    enum class TypeUnlock : int {
        Level = 0,  // for `price` coins once the highest pet reaches `requiredMonster`, or by video
        Video = 1,  // only by a rewarded video
    };

    int indexSlot = 0;        // the slot's position; picks its HUD and squad-screen box
    bool unlock = false;      // the slot is open
    int idPet = -1;           // species in the slot; -1 = empty
    MonsterControl* monster = nullptr;  // the live pet spawned for the slot; not saved
    int requiredMonster = 0;  // shown level (levelMonster + 1) the highest pet must reach
    int price = 0;            // coins, for a Level slot
    TypeUnlock typeUnlock = TypeUnlock::Level;
};

}  // namespace game
