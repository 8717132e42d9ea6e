#pragma once

#include "tutorial/T_Healling.h"
#include "tutorial/T_Inventory.h"
#include "tutorial/T_UnlockNew.h"
#include "platform/scene/Behaviour.h"

namespace game {

// Holds the tutorial steps. So far only the two steps the world asks about, and
// the two entry points of the start sequence; the steps' chain, their saved states
// and the overlays come with the tutorial.
class TutorialController : public platform::Behaviour {
public:
    static inline TutorialController* ins = nullptr;

    TutorialNode battle;  // the first battle; pets cannot die until it has ended
    T_UnlockNew unlockNew;
    T_Healling healling;
    T_Inventory inventory;
    bool skipTutorial = false;
    // The collection step has not begun: the next monster tamed with no free slot
    // starts it, and until then a taming offers only its first-time choice.
    bool firstSendToCollection = true;
    int firstLoads = 0;   // times the start sequence asked for the first step
    int secondLoads = 0;

    TutorialController() { ins = this; }
    ~TutorialController() override {
        if (ins == this) ins = nullptr;
    }

    void FirstLoad() { ++firstLoads; }
    // While the first battle has not ended a pet's lethal blow is undone.
    bool Immortal() const { return !skipTutorial && battle.state != TutorialNode::State::End; }
    bool CanShowEvolve() const { return battle.state == TutorialNode::State::End; }
    void SecondLoad() { ++secondLoads; }
    void LoadInventory() {
        inventory.Load();
        firstSendToCollection = !skipTutorial && inventory.state == TutorialNode::State::None;
    }
    // Sending the first monster to the collection starts its step, once.
    void StartInventory() {
        if (!firstSendToCollection) return;
        firstSendToCollection = false;
        inventory.Running();
    }
};

}  // namespace game
