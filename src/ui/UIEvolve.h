#pragma once

#include "ui/ControlUI.h"
#include "ui/TypeView3D.h"

#include <vector>

namespace platform {
class Node;
class Scene;
namespace ui {
class ModelView;
class Text;
}  // namespace ui
}  // namespace platform

namespace game {

class DataMyCollection;
class Monster3DView;
class MonsterData;
class Pet;

// The evolution screen: the first form turns in a glow, shrinks away, and the
// second form bursts out standing still. The evolution is recorded and saved
// before the show begins, so leaving the game during it keeps it.
class UIEvolve : public ControlUI {
public:
    UIEvolve() { menuUI = MenuUI::Evolve; }

    platform::Node* pa = nullptr;          // the glow behind the monster during the build-up
    platform::Node* imgMonster = nullptr;  // frames the monster; its scale is animated
    Monster3DView* monster3DView = nullptr;
    MonsterData* monsterCurrent = nullptr;
    DataMyCollection* dataMyCollection = nullptr;
    Pet* petEvo = nullptr;  // the squad pet being evolved (squad path only)
    int indexS = -1;        // its squad slot (squad path only)
    platform::ui::Text* txtName = nullptr;
    platform::Node* btnOk = nullptr;   // closes the squad path ("BtnOk")
    platform::Node* btnOk2 = nullptr;  // closes the tame path ("BtnOk2")
    platform::Node* title = nullptr;   // shown once the monster has evolved
    platform::ui::ModelView* modelView = nullptr;  // draws the preview stage

    // Seconds of the show's steps.
    static constexpr float BuildUpSeconds = 2.0f;
    static constexpr float ShrinkSeconds = 1.0f;
    static constexpr float HiddenSeconds = 2.0f;
    static constexpr float BurstSeconds = 0.3f;
    static constexpr float SettleSeconds = 0.2f;

    // Builds the screen's widgets under `parent`, hidden until it is shown.
    static UIEvolve& Create(platform::Scene& scene, platform::Node* parent);

    // A squad pet evolves.
    void ShowUIEvolve(Pet* petEvolve, int indexSquad);
    // A monster outside the squad evolves (the taming popup's offer).
    void ShowUIEvolve(MonsterData& monsterData);
    // The squad path's OK: back to play, the pet in the world in its new form.
    void Hide();
    // The tame path's OK: back to play, the hero free.
    void HideOnEvolveTame();

    // Which step the show is at: 0 before it, 1 building up, 2 shrunk away,
    // 3 burst, 4 settled and waiting for OK.
    int Stage() const { return stage; }

private:
    void Begin(MonsterData& monster, DataMyCollection& record);
    platform::Routine IeEvolve(bool squad);
    void SpawnView(bool evolve, TypeView3D typeView3D);
    void Glow(bool on);

    int stage = 0;
    std::vector<platform::Node*> rays;
};

}  // namespace game
