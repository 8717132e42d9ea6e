#include "tutorial/TutorialController.h"

#include "core/Prefs.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/Tu_DragMove.h"
#include "tutorial/Tu_Evolve.h"
#include "tutorial/Tu_Invetory.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/ScreenLayout.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"

namespace game {

namespace {

// Over the HUD, the joystick, the coin counter and the taming popup; under the
// evolve popup that the evolve overlay opens.
constexpr int OverlayOrder = 5;

platform::Node* Hint(platform::Scene& scene, platform::Node* parent, const char* name, const char* text) {
    platform::Node* node = scene.CreateNode(name, parent);
    // Just over the joystick's resting spot, under the hero: the top of the screen
    // is where the way ahead, and the arrow over the step's target, usually show.
    ScreenLayout::Pinned(node, {0.5f, 0}, {900, 110}, {0, 560});
    auto& back = ScreenLayout::Shape(node, platform::Color::Rgb(0x1b2030, 0.8f), 40);
    back.outlineWidth = 6;
    back.outlineColor = platform::Color::Rgb(0xffe066);
    auto& label = ScreenLayout::Label(scene, node, "Text", text, 46);
    ScreenLayout::Stretched(&label.GetNode());
    label.color = platform::Color::Rgb(0xffffff);
    node->SetActive(false);
    return node;
}

}  // namespace

void TutorialController::CreateOverlays(platform::Scene& scene, platform::Node* canvas, platform::Node* hud) {
    platform::Node* hints = scene.CreateNode("TutorialHints", hud);
    hints->AddComponent<platform::ui::RectTransform>().Stretch();
    // Each hint is a line on the play screen and an arrow in the world.
    battle.arrow = Hint(scene, hints, "HintBattle", "Walk to the monsters and fight!");
    TutorialArrow::Add(*battle.arrow, TutorialArrow::Aim::BattleArea);
    unlockNew.unlockNew = Hint(scene, hints, "HintUnlockNew", "Stand on the gate to open a new land");
    TutorialArrow::Add(*unlockNew.unlockNew, TutorialArrow::Aim::Gate);
    healling.healling = Hint(scene, hints, "HintHealling", "Heal your pets at the healing point");
    TutorialArrow::Add(*healling.healling, TutorialArrow::Aim::HealingPoint);

    canvasTutorial = scene.CreateNode("CanvasTutorial", canvas);
    canvasTutorial->AddComponent<platform::ui::Canvas>().sortOrder = OverlayOrder;
    canvasTutorial->AddComponent<platform::ui::RectTransform>().Stretch();
    move.dragMove = &Tu_DragMove::Create(scene, canvasTutorial);
    evolve.tuEvolve = &Tu_Evolve::Create(scene, canvasTutorial);
    inventory.invetory = &Tu_Invetory::Create(scene, canvasTutorial);
    canvasTutorial->SetActive(false);
}

void TutorialController::Configure(const std::map<std::string, std::string>& keys, bool skip,
                                   const std::string& keyClear, const std::string& keySavePet) {
    auto key = [&keys](const char* step) {
        auto found = keys.find(step);
        return found != keys.end() ? found->second : std::string();
    };
    move.keySave = key("T_Move");
    battle.keySave = key("T_Battle");
    unlockNew.keySave = key("T_UnlockNew");
    healling.keySave = key("T_Healling");
    evolve.keySave = key("T_Evolve");
    inventory.keySave = key("T_Inventory");
    skipTutorial = skip;
    nameKeyClear = keyClear;
    if (!keySavePet.empty()) inventory.keySavePet = keySavePet;
    ReadStates();
}

void TutorialController::ReadStates() {
    for (TutorialNode* step : {static_cast<TutorialNode*>(&move), static_cast<TutorialNode*>(&battle),
                               static_cast<TutorialNode*>(&unlockNew), static_cast<TutorialNode*>(&healling),
                               static_cast<TutorialNode*>(&evolve), static_cast<TutorialNode*>(&inventory)}) {
        step->ReadState();
    }
    completeEvolve = evolve.state == TutorialNode::State::End;
    firstSendToCollection = !skipTutorial && inventory.state == TutorialNode::State::None;
    if (skipTutorial) battle.state = TutorialNode::State::End;
}

void TutorialController::FirstLoad() {
    ++firstLoads;
    if (skipTutorial) {
        completeEvolve = true;
        firstSendToCollection = false;
        battle.state = TutorialNode::State::End;
        return;
    }
    // Every call rebuilds the same chain and shows what the saved states call
    // for, so a second call changes nothing.
    move.AddNextTutorial(&battle);
    move.Load();
    battle.Load();
    evolve.Load();
    inventory.Load();
    if (Prefs::FIRSTSTART() != 0) {
        battle.AddNextTutorial(nullptr);
        healling.End();
    } else {
        battle.AddNextTutorial(&unlockNew);
        unlockNew.AddNextTutorial(&healling);
        unlockNew.Load();
        healling.Load();
    }
    CheckEvolveBoxes();
}

// The squad's boxes are set up while the map starts, before play is shown and
// before the step's saved state is read, so their own check cannot place the
// overlay then (it would hold the game in Tutorial behind the loading screen, and
// the load would hide it again). A player who quit on the overlay finds it back.
void TutorialController::CheckEvolveBoxes() {
    if (skipTutorial || completeEvolve || UIManager::ins == nullptr || UIManager::ins->gamePlay == nullptr) return;
    for (BoxUIInfoPet* box : UIManager::ins->gamePlay->infoPets) {
        if (box != nullptr && box->pet != nullptr && box->GetNode().ActiveSelf()) box->CheckTutorial();
    }
}

void TutorialController::SetCanvas(bool active) {
    if (canvasTutorial != nullptr) canvasTutorial->SetActive(active);
}

void TutorialController::ClearAll() {
    move.Clear();
    battle.Clear();
    unlockNew.Clear();
    healling.Clear();
    evolve.Clear();
    inventory.Clear();
}

void TutorialController::Clear() {
    if (!nameKeyClear.empty()) platform::Prefs::DeleteKey(nameKeyClear);
}

}  // namespace game
