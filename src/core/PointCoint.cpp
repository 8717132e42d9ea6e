/*
 * Builds and drives the round world-space badge that shows how many coins a gate still needs.
 * CreatePrefab makes the node tree and hands the marker pointers to its fill image and number.
 * OnSpawn then takes the starting progress from the gate, so gatePoint has to be set before it
 * runs. From there Fill advances the marker's own count, which it does not write back to the gate.
 */
#include "core/PointCoint.h"

#include "core/CoinValue.h"
#include "data/GateData.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "world/Gate.h"

namespace game {

namespace ui = platform::ui;

platform::Template PointCoint::CreatePrefab() {
    return platform::Template("pointCoint", [](platform::Scene& scene, platform::Node* parent) {
        platform::Node* root = scene.CreateNode("pointCoint", parent);
        auto& canvas = root->AddComponent<ui::Canvas>(ui::CanvasMode::World);
        // Read from the play camera's distance, the price must stand out as a
        // coin-sized badge, not a speck beside the arch.
        canvas.size = {210, 210};
        canvas.pivot = {0.5f, 0.5f};

        platform::Node* ring = scene.CreateNode("ring", root);
        ring->AddComponent<ui::RectTransform>().Stretch();
        auto& back = ring->AddComponent<ui::Image>();
        back.color = platform::Color::Rgb(0x3a3a44, 0.8f);
        // Half of the 210 canvas, which turns the square into a circle.
        back.cornerRadius = 105;
        back.outlineWidth = 6;
        back.outlineColor = platform::Color::Rgb(0xffe066);

        platform::Node* fillNode = scene.CreateNode("fillCoin", root);
        fillNode->AddComponent<ui::RectTransform>().Stretch(8, 8, 8, 8);
        auto& fill = fillNode->AddComponent<ui::Image>();
        fill.color = platform::Color::Rgb(0xffc629);
        // The inset of 8 on each side leaves 210 - 16 = 194, and half of that keeps the fill
        // circular.
        fill.cornerRadius = 97;
        fill.fillMethod = ui::FillMethod::Radial360;
        fill.fillOrigin = 2;
        fill.SetFillAmount(0.0f);

        platform::Node* label = scene.CreateNode("coinValue", root);
        label->AddComponent<ui::RectTransform>().Stretch();
        auto& text = label->AddComponent<ui::Text>("0");
        text.fontSize = 72;
        text.bold = true;
        text.outlineWidth = 3;
        auto& value = label->AddComponent<CoinValue>();
        value.txtValueCoin = &text;

        // Added after the parts it points to. They sit in the same node tree as the marker.
        auto& marker = root->AddComponent<PointCoint>();
        marker.fillCoin = &fill;
        marker.coinValue = &value;
        return root;
    });
}

int PointCoint::Required() const {
    const Gate* gate = gatePoint.Get();
    // A gate that is gone or has no data gives 0, which OnSpawn shows as a full ring.
    return gate != nullptr && gate->gateData != nullptr ? gate->gateData->coinRequired : 0;
}

int PointCoint::Current() const {
    const Gate* gate = gatePoint.Get();
    return gate != nullptr && gate->gateData != nullptr ? gate->gateData->coinCurrent : 0;
}

void PointCoint::OnSpawn() {
    // Cleared on each spawn, so a reused marker accepts coins again.
    open = false;
    currentFill = Current();
    const int required = Required();
    if (fillCoin != nullptr) {
        // With 150 of 600 paid the ring starts at 0.25 and the number at 450. The test also avoids
        // dividing by a price of 0.
        fillCoin->SetFillAmount(required > 0 ? static_cast<float>(currentFill) / static_cast<float>(required) : 1.0f);
    }
    if (coinValue != nullptr) coinValue->UpdateValue(CoinNeed());
}

// Reads the gate's data, not currentFill, so coins passed to Fill count here only once the gate
// records them.
int PointCoint::CoinNeed() const { return Required() - Current(); }

void PointCoint::Fill(int value, const std::function<void()>& complete) {
    if (open) return;
    currentFill += value;
    const int required = Required();
    if (coinValue != nullptr) coinValue->UpdateValue(required - currentFill);
    // With 550 of 600 paid, Fill(30) gives 580, leaves 20 on the label and returns; a further
    // Fill(20) reaches 600 and goes on to open.
    if (currentFill < required) {
        if (fillCoin != nullptr) fillCoin->SetFillAmount(static_cast<float>(currentFill) / static_cast<float>(required));
        return;
    }
    // Set before the callback, so a Fill made from inside it returns at once and complete runs
    // once per spawn.
    open = true;
    if (fillCoin != nullptr) fillCoin->SetFillAmount(1.0f);
    if (complete) complete();
}

}  // namespace game
