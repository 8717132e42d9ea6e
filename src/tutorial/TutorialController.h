#pragma once

#include "platform/scene/Behaviour.h"
#include "tutorial/T_Battle.h"
#include "tutorial/T_Evolve.h"
#include "tutorial/T_Healling.h"
#include "tutorial/T_Inventory.h"
#include "tutorial/T_Move.h"
#include "tutorial/T_UnlockNew.h"

#include <map>
#include <string>

namespace platform {
class Node;
class Scene;
}

namespace game {

// Holds the tutorial steps, chains the first four when play begins, and answers
// what the rest of the game asks while the tutorial runs.
class TutorialController : public platform::Behaviour {
public:
    static inline TutorialController* ins = nullptr;

    T_Move move;
    T_Battle battle;  // the first battle; pets cannot die until it has ended
    T_UnlockNew unlockNew;
    T_Healling healling;
    T_Evolve evolve;
    T_Inventory inventory;
    platform::Node* canvasTutorial = nullptr;  // the overlay layer
    bool completeEvolve = false;
    // The collection step has not begun: the next monster tamed with no free slot
    // starts it, and until then a taming offers only its first-time choice.
    bool firstSendToCollection = true;
    bool skipTutorial = false;
    std::string nameKeyClear;
    int firstLoads = 0;  // times the start sequence asked for the first step
    int secondLoads = 0;

    TutorialController() { ins = this; }
    ~TutorialController() override {
        if (ins == this) ins = nullptr;
    }

    // The steps' keys by step name (settings.tutorial.keySave), and their saved
    // states read without showing anything: the map start asks about the battle
    // step before play is first shown.
    void Configure(const std::map<std::string, std::string>& keys, bool skip, const std::string& keyClear,
                   const std::string& keySavePet);
    void ReadStates();

    // The overlay layer with its three overlays under `canvas`, and the hints of
    // the chain on the play screen `hud`, so they leave with it.
    void CreateOverlays(platform::Scene& scene, platform::Node* canvas, platform::Node* hud);

    void FirstLoad();
    void SecondLoad() { ++secondLoads; }

    // While the first battle has not ended a pet's lethal blow is undone.
    bool Immortal() const { return !skipTutorial && battle.state != TutorialNode::State::End; }
    bool CanShowEvolve() const { return battle.state == TutorialNode::State::End; }
    bool CanShowHeallingButton() const { return skipTutorial || healling.state == TutorialNode::State::End; }
    bool CanShowCollectionButton() const { return skipTutorial || inventory.state == TutorialNode::State::End; }

    // Sending the first monster to the collection starts its step, once.
    void StartInventory() { inventory.Start(); }
    void LoadInventory() { inventory.Load(); }
    void SetCanvas(bool active);

    // Test and reset tools.
    void TestStartTutorial() { inventory.Start(); }
    void ClearAll();
    void Clear();

private:
    void CheckEvolveBoxes();
};

}  // namespace game
