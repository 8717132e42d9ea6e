#include "tutorial/Tu_Invetory.h"

#include "audio/AudioManager.h"
#include "core/GameController.h"
#include "core/Prefs.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/services/BannerStrip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/PopTame.h"
#include "ui/PopupManager.h"
#include "ui/UIGamePlay.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
namespace ui = platform::ui;

// Over the HUD's inventory corner button, which is hidden until this step ends.
constexpr float ButtonSize = 230.0f;

}  // namespace

Tu_Invetory& Tu_Invetory::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Tu_Invetory", parent);
    root->AddComponent<ui::RectTransform>().Stretch();
    auto& overlay = root->AddComponent<Tu_Invetory>();

    Node* dim = scene.CreateNode("Dim", root);
    dim->AddComponent<ui::RectTransform>().Stretch();
    dim->AddComponent<ui::Image>().color = Color::Rgb(0x000000, 0.6f);

    Node* button = scene.CreateNode("BtnTutorialInventory", root);
    auto& r = button->AddComponent<ui::RectTransform>();
    r.SetAnchors({0, 0}, {0, 0});
    r.pivot = {0, 0};
    r.sizeDelta = {ButtonSize, ButtonSize};
    r.SetAnchoredPosition({UIGamePlay::Margin - 4,
                           platform::services::BannerStrip::Height + UIGamePlay::BannerGap - 20});
    auto& image = button->AddComponent<ui::Image>();
    image.color = Color::Rgb(0x8a5a2b);
    image.cornerRadius = 52;
    image.outlineWidth = 10;
    image.outlineColor = Color::Rgb(0xffe066);
    Node* label = scene.CreateNode("Label", button);
    label->AddComponent<ui::RectTransform>().Stretch();
    label->AddComponent<ui::Text>("Book").fontSize = 56;
    Tu_Invetory* self = &overlay;
    button->AddComponent<ui::Button>().onClick = [self] { self->OpenInventory(); };

    Node* line = scene.CreateNode("TxtInventory", root);
    auto& lineRect = line->AddComponent<ui::RectTransform>();
    lineRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    lineRect.sizeDelta = {960, 90};
    lineRect.SetAnchoredPosition({0, platform::services::BannerStrip::Height + ButtonSize + 120});
    auto& text = line->AddComponent<ui::Text>("Your new monster is in the book");
    text.fontSize = 56;
    text.color = Color::Rgb(0xffffff);

    root->SetActive(false);
    return overlay;
}

void Tu_Invetory::ShowTutorial(bool value) {
    Tutorial::ShowTutorial(value);
    if (value && GameController::ins != nullptr) GameController::ins->SetGameState(GameState::Tutorial);
}

void Tu_Invetory::OpenInventory() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    if (TutorialController::ins != nullptr) TutorialController::ins->inventory.End();
    if (PopupManager::ins != nullptr && PopupManager::ins->tame != nullptr) PopupManager::ins->tame->ShowInventoryTutorial();
    Prefs::BOOKTUTORIAL(1);
}

}  // namespace game
