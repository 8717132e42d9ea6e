/*
 * Runs one egg spot: CheckEgg binds it to its land and shows or hides the egg, the trigger methods
 * offer the spot to the HUD and withdraw it, and Claim hides the egg and marks the land's tile
 * record. CheckEgg has to come first, because the trigger ignores the player while landOwen is
 * null. The claim is kept in the tile record and not in the spot, so Claimed asks the land afresh
 * on each call.
 */
#include "activities/Egg.h"

#include "activities/EggLooks.h"
#include "core/Tags.h"
#include "data/MapData.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIGamePlay.h"
#include "ui/UIManager.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <string>

namespace game {

namespace {

UIGamePlay* Hud() { return UIManager::ins != nullptr ? UIManager::ins->gamePlay : nullptr; }

}  // namespace

void Egg::BuildModels() {
    // Built once, so CheckEgg may run again without adding a second set of models.
    if (!allEggModel.empty()) return;
    // The designer's look on the spot itself is the egg the spot shows; the other
    // models are the same egg in other colours.
    auto* own = GetNode().GetComponent<platform::Model>();
    for (int i = 0; i < EggLooks::Count; ++i) {
        platform::Node* model = GetNode().CreateChild("EggModel " + std::to_string(i));
        auto& look = model->AddComponent<platform::Model>();
        look.parts = (own != nullptr && i == eggActive && !own->parts.empty()) ? own->parts : EggLooks::Look(i);
        allEggModel.push_back(model);
    }
    // Hidden because Claim switches off only the child models; this one would otherwise stay in
    // view after the egg is taken.
    if (own != nullptr) own->visible = false;
}

void Egg::BuildPopCanvas() {
    // Both CheckEgg and ShowPopCanvas call this, so whichever runs first builds the notice and the
    // other finds it ready.
    if (canvasPop != nullptr) return;
    canvasPop = GetNode().CreateChild("canvasPop");
    canvasPop->SetLocalPosition({0, 2.2f, 0});
    auto& canvas = canvasPop->AddComponent<platform::ui::Canvas>(platform::ui::CanvasMode::World);
    canvas.size = {420, 130};
    popPanel = GetScene().CreateNode("Panel", canvasPop);
    popPanel->AddComponent<platform::ui::RectTransform>().Stretch();
    auto& bg = popPanel->AddComponent<platform::ui::Image>();
    bg.color = platform::Color::Rgb(0x232838, 0.92f);
    bg.cornerRadius = 30;
    bg.outlineWidth = 4;
    bg.outlineColor = platform::Color::Rgb(0xffd166);
    platform::Node* label = GetScene().CreateNode("Label", popPanel);
    label->AddComponent<platform::ui::RectTransform>().Stretch(16, 8, 16, 8);
    auto& text = label->AddComponent<platform::ui::Text>("You already carry an egg.\nOpen it first!");
    text.fontSize = 34;
    text.bold = true;
    text.color = platform::Color::Rgb(0xfff3d6);
    canvasPop->SetActive(false);
}

void Egg::CheckEgg(LandControl* landControl, bool claim) {
    BuildModels();
    BuildPopCanvas();
    canvasPop->SetActive(false);
    landOwen = landControl;
    eggActive = 4;
    for (size_t i = 0; i < allEggModel.size(); ++i) {
        // With `claim` set no model passes the test and the spot is empty; otherwise only model 4
        // is switched on.
        allEggModel[i]->SetActive(!claim && static_cast<int>(i) == eggActive);
    }
}

// A spot without a land or a tile record counts as unclaimed.
bool Egg::Claimed() const {
    const TileMapData* tile = landOwen != nullptr ? landOwen->Tile() : nullptr;
    return tile != nullptr && tile->claimEgg;
}

void Egg::Claim() {
    // The models go first, so the egg leaves the world even when there is no tile to write the
    // claim to.
    for (platform::Node* model : allEggModel) model->SetActive(false);
    if (landOwen == nullptr) return;
    TileMapData* tile = landOwen->Tile();
    if (tile == nullptr) return;
    tile->claimEgg = true;
    // Saved at once: a claimed spot must stay empty even if the game dies now.
    if (landOwen->mapParrent != nullptr && landOwen->mapParrent->dataMap != nullptr) landOwen->mapParrent->dataMap->Save();
}

void Egg::ShowPopCanvas() {
    BuildPopCanvas();
    auto& tweens = GetScene().GetTweens();
    // Shrunk to nothing before the canvas is switched on, so the notice does not flash at full
    // size before it grows.
    popPanel->SetLocalScale({0, 0, 0});
    canvasPop->SetActive(true);
    // A shrink left running by OnTriggerExit would switch the canvas off at its end and take the
    // new notice with it.
    if (t) tweens.Kill(t);
    t = tweens.Scale(popPanel, {PopScale, PopScale, PopScale}, PopSeconds).Handle();
}

void Egg::OnTriggerEnter(platform::Node& other) {
    if (!other.CompareTag(Tags::Player) || landOwen == nullptr || Claimed()) return;
    if (auto* hud = Hud()) hud->SetEgg(this);
}

void Egg::OnTriggerExit(platform::Node& other) {
    // Claimed is not tested here, unlike on entering: the egg may be claimed while the player
    // stands inside, and the HUD must still let go of the spot.
    if (!other.CompareTag(Tags::Player)) return;
    if (auto* hud = Hud()) hud->SetEgg(nullptr);
    if (canvasPop == nullptr || !canvasPop->ActiveSelf()) return;
    auto& tweens = GetScene().GetTweens();
    if (t) tweens.Kill(t);
    platform::Node* pop = canvasPop;
    // The canvas stays active until the shrink is over, or the player would not see it close.
    t = tweens.Scale(popPanel, {0, 0, 0}, PopSeconds).OnComplete([pop] { pop->SetActive(false); }).Handle();
}

}  // namespace game
