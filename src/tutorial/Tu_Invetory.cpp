/*
 * Builds the overlay that sends the player to the collection: a dim, one framed button and a line
 * of text, hidden until the inventory step shows it. Pressing the button runs OpenInventory, which
 * ends the step, and the step hides this overlay; the tame popup then takes over.
 */
#include "tutorial/Tu_Invetory.h"

#include "audio/AudioManager.h"
#include "core/GameController.h"
#include "core/Prefs.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/services/BannerStrip.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/PopTame.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLayout.h"
#include "ui/UIGamePlay.h"

namespace game {

namespace {

using platform::Color;
using platform::Node;
namespace ui = platform::ui;

// Over the HUD's inventory corner button, which is hidden until this step ends.
constexpr float ButtonSize = 230.0f;

using ScreenLayout::At;
using ScreenLayout::Backdrop;
using ScreenLayout::FramedButton;
using ScreenLayout::Label;
using ScreenLayout::Pinned;
using ScreenLayout::Stretched;

}  // namespace

Tu_Invetory& Tu_Invetory::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("Tu_Invetory", parent);
    root->AddComponent<ui::RectTransform>().Stretch();
    auto& overlay = root->AddComponent<Tu_Invetory>();

    // Made before the button so that it lies beneath it: the dim takes the touches meant for the
    // HUD, and the button stays pressable.
    Backdrop(scene, root, "Dim", Color::Rgb(0x000000, 0.6f));

    ui::Button& button =
        FramedButton(scene, root, "BtnTutorialInventory", Color::Rgb(0x8a5a2b), 52, 10, Color::Rgb(0xffe066));
    Pinned(&button.GetNode(), {0, 0}, {ButtonSize, ButtonSize},
           {UIGamePlay::Margin - 4, platform::services::BannerStrip::Height + UIGamePlay::BannerGap - 20});
    Stretched(&Label(scene, &button.GetNode(), "Label", "Book", 56).GetNode());
    Tu_Invetory* self = &overlay;
    button.onClick = [self] { self->OpenInventory(); };

    auto& text = Label(scene, root, "TxtInventory", "Your new monster is in the book", 56);
    // Counted up from the banner strip like the button, so both move if its height changes. The
    // line's offset is 230 + 120 = 350 above the strip.
    At(&text.GetNode(), {0.5f, 0}, {960, 90}, {0, platform::services::BannerStrip::Height + ButtonSize + 120});
    text.color = Color::Rgb(0xffffff);

    root->SetActive(false);
    return overlay;
}

// Only showing sets the game state; hiding leaves it as it is, so whatever follows the overlay
// decides the next one.
void Tu_Invetory::ShowTutorial(bool value) {
    Tutorial::ShowTutorial(value);
    if (value && GameController::ins != nullptr) GameController::ins->SetGameState(GameState::Tutorial);
}

void Tu_Invetory::OpenInventory() {
    if (AudioManager::instance != nullptr) AudioManager::instance->Click();
    // Ended before the popup is called, so the overlay and its canvas are already off when the
    // popup takes the screen.
    if (TutorialController::ins != nullptr) TutorialController::ins->inventory.End();
    if (PopupManager::ins != nullptr && PopupManager::ins->tame != nullptr) PopupManager::ins->tame->ShowInventoryTutorial();
    Prefs::BOOKTUTORIAL(1);
}

}  // namespace game
