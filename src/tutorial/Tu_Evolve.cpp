#include "tutorial/Tu_Evolve.h"

#include "audio/AudioManager.h"
#include "core/GameController.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/BoxUIInfoPet.h"
#include "ui/PopEvolve.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLayout.h"
#include "ui/UIGamePlay.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
namespace ui = platform::ui;

constexpr float FrameMargin = 24.0f;

using ScreenLayout::At;
using ScreenLayout::Backdrop;
using ScreenLayout::FromTop;
using ScreenLayout::Label;
using ScreenLayout::Panel;
using ScreenLayout::Place;

}  // namespace

Tu_Evolve& Tu_Evolve::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Tu_Evolve", parent);
    root->AddComponent<ui::RectTransform>().Stretch();
    auto& overlay = root->AddComponent<Tu_Evolve>();

    // The dim catches every touch, so only the box in the frame can be pressed.
    Backdrop(scene, root, "Dim", Color::Rgb(0x000000, 0.6f));

    auto& frameImage = Panel(scene, root, "Rect", Color::Rgb(0xffe066, 0.25f), 36);
    Node* frame = &frameImage.GetNode();
    Place(frame, {UIGamePlay::BoxHeight + FrameMargin * 2, UIGamePlay::BoxHeight + FrameMargin * 2}, {});
    frameImage.outlineWidth = 10;
    frameImage.outlineColor = Color::Rgb(0xffe066);
    overlay.rect = frame;

    BoxUIInfoPet& copy = BoxUIInfoPet::Create(scene, frame, 0);
    At(&copy.GetNode(), {0.5f, 0.5f}, {UIGamePlay::BoxWidth, UIGamePlay::BoxHeight});
    Tu_Evolve* self = &overlay;
    if (copy.btnEvolve != nullptr) {
        copy.btnEvolve->GetNode().SetName("BtnTutorialEvolve");
        copy.btnEvolve->onClick = [self] { self->Evolve(); };
    }
    overlay.boxInfoPet = &copy;

    // On the screen, not in the frame: a frame in the corner would push the line
    // off the edge. SetBoxEvolve puts it under the frame.
    auto& text = Label(scene, root, "TxtEvolve", "Your pet can evolve! Tap it", 52);
    FromTop(&text.GetNode(), {960, 80}, UIGamePlay::Margin + UIGamePlay::BoxHeight + FrameMargin + 40);
    text.color = Color::Rgb(0xffffff);
    overlay.line = &text.GetNode();

    root->SetActive(false);
    return overlay;
}

void Tu_Evolve::ShowTutorial(bool value) {
    Tutorial::ShowTutorial(value);
    if (value && GameController::ins != nullptr) GameController::ins->SetGameState(GameState::Tutorial);
}

// The frame sits where the HUD's box sits: both hang from full-screen roots.
void Tu_Evolve::SetBoxEvolve(BoxUIInfoPet& box) {
    auto* from = box.GetNode().GetComponent<ui::RectTransform>();
    auto* to = rect != nullptr ? rect->GetComponent<ui::RectTransform>() : nullptr;
    if (from != nullptr && to != nullptr) {
        to->SetAnchors(from->anchorMin, from->anchorMax);
        to->pivot = from->pivot;
        // The frame is larger by a margin all round and keeps the box's pivot, so
        // the same centre needs the pivot's point moved out by the margin.
        const platform::Vector2 out{(from->pivot.x - 0.5f) * 2 * FrameMargin, (from->pivot.y - 0.5f) * 2 * FrameMargin};
        to->SetAnchoredPosition(from->AnchoredPosition() + out);
        // Under the frame when the box hangs from the top of the screen.
        auto* text = line != nullptr ? line->GetComponent<ui::RectTransform>() : nullptr;
        if (text != nullptr && from->anchorMin.y == 1.0f && from->anchorMax.y == 1.0f) {
            const float boxBottom = from->AnchoredPosition().y - from->pivot.y * from->sizeDelta.y;
            text->SetAnchoredPosition({0, boxBottom - FrameMargin - 40});
        }
    }
    if (boxInfoPet == nullptr) return;
    boxInfoPet->indexSquad = box.indexSquad;
    boxInfoPet->UpdateInfo(box.pet);
    boxInfoPet->Active(true);
}

void Tu_Evolve::Evolve() {
    if (GameController::ins != nullptr) GameController::ins->SetGameState(GameState::Tutorial);
    if (TutorialController::ins != nullptr) TutorialController::ins->evolve.End();
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    PopEvolve* popup = PopupManager::ins != nullptr ? PopupManager::ins->evolve : nullptr;
    if (popup != nullptr && boxInfoPet != nullptr) popup->ShowEvolve(boxInfoPet->indexSquad, true);
}

}  // namespace game
