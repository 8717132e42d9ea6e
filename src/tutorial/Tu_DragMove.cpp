/*
 * Builds the move overlay once, hidden, and animates it while it is shown. ShowTutorial restarts
 * both animations: a tween closes the ring in on the joystick, and Update moves the hand from its
 * own clock, handTime. The button leads to Click, which ends the move step through the
 * TutorialController, and the step in turn calls ShowTutorial(false).
 */
#include "tutorial/Tu_DragMove.h"

#include "audio/AudioManager.h"
#include "core/GameController.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/ScreenLayout.h"
#include "ui/UIManager.h"

#include <cmath>

namespace game {

namespace {

using platform::Color;
using platform::Node;
using platform::Vector2;
namespace ui = platform::ui;

// Where the thumb first lands: the middle of the joystick's half of the screen.
constexpr Vector2 StickAnchor{0.5f, 0.2f};
constexpr float RingSize = 380.0f;
// How far the hand climbs in one stroke; it also drifts sideways by 0.4 of this, which is 60.
constexpr float HandTravel = 150.0f;

using ScreenLayout::At;
using ScreenLayout::Shape;

}  // namespace

Tu_DragMove& Tu_DragMove::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Tu_DragMove", parent);
    root->AddComponent<ui::RectTransform>().Stretch();
    auto& overlay = root->AddComponent<Tu_DragMove>();

    // The dim only shows the way: it lets every touch through, so the stick
    // under it drags from the first frame.
    Node* dim = scene.CreateNode("Dim", root);
    dim->AddComponent<ui::RectTransform>().Stretch();
    auto& shade = dim->AddComponent<ui::Image>();
    shade.color = Color::Rgb(0x000000, 0.45f);
    shade.raycastTarget = false;

    Node* ring = scene.CreateNode("CircleMask", root);
    At(ring, StickAnchor, {RingSize, RingSize});
    auto& ringImage = Shape(ring, Color::Rgb(0xffffff, 0.18f), RingSize / 2);
    ringImage.outlineWidth = 10;
    ringImage.outlineColor = Color::Rgb(0xffe066);
    overlay.circleMask = ring;

    Node* hand = scene.CreateNode("Hand", root);
    At(hand, StickAnchor, {110, 140});
    auto& handImage = Shape(hand, Color::Rgb(0xfff1dc), 50);
    handImage.outlineWidth = 6;
    handImage.outlineColor = Color::Rgb(0x5a3a1a);
    // A nail at its tip, so the shape reads as a finger.
    Node* nail = scene.CreateNode("Nail", hand);
    At(nail, {0.5f, 1.0f}, {58, 44}, {0, -34});
    Shape(nail, Color::Rgb(0xf7c9c0), 20);
    overlay.arrow = hand;

    Node* line = scene.CreateNode("TxtDrag", root);
    // Under the hero, who stands in the middle of the screen, and over the ring.
    At(line, {0.5f, 0.405f}, {960, 90});
    auto& text = line->AddComponent<ui::Text>("Drag to move");
    text.fontSize = 64;
    text.bold = true;
    text.color = Color::Rgb(0xffffff);
    text.outlineWidth = 4;

    Node* button = scene.CreateNode("BtnTutorialMove", root);
    At(button, {0.5f, 0.333f}, {380, 104});
    auto& buttonImage = button->AddComponent<ui::Image>();
    buttonImage.color = Color::Rgb(0x3fa34d);
    buttonImage.cornerRadius = 40;
    Node* label = scene.CreateNode("Label", button);
    label->AddComponent<ui::RectTransform>().Stretch();
    label->AddComponent<ui::Text>("Got it").fontSize = 52;
    // The button sits below the node that carries the overlay, so the plain pointer serves for as
    // long as the button can be pressed.
    Tu_DragMove* self = &overlay;
    button->AddComponent<ui::Button>().onClick = [self] { self->Click(); };

    root->SetActive(false);
    return overlay;
}

void Tu_DragMove::ShowTutorial(bool value) {
    Tutorial::ShowTutorial(value);
    if (!value) return;
    // Click turns the hand off by itself, apart from the root, so showing the overlay again has to
    // turn it back on.
    if (arrow != nullptr) arrow->SetActive(true);
    handTime = 0.0f;
    if (circleMask != nullptr) {
        auto& tweens = GetScene().GetTweens();
        // A tween left from an earlier showing would go on scaling the ring against the new one.
        // SetTarget below is what lets this call find it.
        tweens.KillTarget(circleMask);
        // The ring starts at three times its size, 1140 across, and shrinks to 380 in MaskSeconds.
        circleMask->SetLocalScale({3, 3, 1});
        tweens.Scale(circleMask, {1, 1, 1}, MaskSeconds).SetTarget(circleMask);
    }
    if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::None);
}

// Ends the step from the button. The canvas is turned off here because the move step's End only
// hides the overlay. Each manager is checked by itself, so a missing one skips its own part and
// the rest still runs.
void Tu_DragMove::Click() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    if (arrow != nullptr) arrow->SetActive(false);
    if (UIManager::ins != nullptr && UIManager::ins->joyStick != nullptr) UIManager::ins->joyStick->SetActive(true);
    if (TutorialController* tutorial = TutorialController::ins) {
        tutorial->SetCanvas(false);
        tutorial->move.End();
    }
    if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::None);
}

// The hand slides up from the thumb's spot and jumps back, over and over.
void Tu_DragMove::Update(float dt) {
    if (arrow == nullptr || !arrow->ActiveInHierarchy()) return;
    handTime += dt;
    // Progress through a 1.2 second stroke, from 0 up to but not reaching 1. At handTime 1.5 the
    // remainder is 0.3, so t is 0.25 and the hand stands at (15, -22.5), on its way from (0, -60)
    // towards (60, 90).
    const float t = std::fmod(handTime, 1.2f) / 1.2f;
    if (auto* rect = arrow->GetComponent<platform::ui::RectTransform>()) {
        rect->SetAnchoredPosition({HandTravel * 0.4f * t, HandTravel * t - 60.0f});
    }
}

}  // namespace game
