/*
 * Builds a small panel with three buttons and a text line, and wires the buttons to the ad
 * manager. Create lays out the nodes and keeps the text for later; the handlers then ask
 * ManagerAds for an interstitial, a rewarded video or the current interval. The two ad requests
 * use its static calls, which answer even when no manager exists. Of the three handlers, only the
 * rewarded one writes to the text.
 */
#include "services/TestAds.h"

#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ManagerAds.h"

#include <memory>
#include <string>

namespace game {

namespace {

using platform::Color;
using platform::Node;
namespace ui = platform::ui;

// Over the HUD, under popups and ads.
constexpr int SortOrder = 3;

// `y` is the distance from the parent's top edge down to the button's top. The anchors span the
// parent's width, so the -20 is taken off it: the 250 wide panel gets 230 wide buttons, 10 clear
// on each side. At 90 high, offsets of 10, 110 and 210 leave a gap of 10 between buttons.
ui::Button& PanelButton(Node* parent, const char* name, const char* label, float y) {
    Node* node = parent->CreateChild(name);
    auto& rect = node->AddComponent<ui::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {-20, 90};
    rect.SetAnchoredPosition({0, -y});
    auto& image = node->AddComponent<ui::Image>();
    image.color = Color::Rgb(0x6b4fa8);
    image.cornerRadius = 20;
    Node* text = node->CreateChild("Label");
    text->AddComponent<ui::RectTransform>().Stretch();
    auto& t = text->AddComponent<ui::Text>(label);
    t.fontSize = 30;
    t.bold = true;
    return node->AddComponent<ui::Button>();
}

}  // namespace

TestAds& TestAds::Create(platform::Scene& scene, Node* parent) {
    Node* root = scene.CreateNode("TestAds", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    Node* panel = root->CreateChild("Panel");
    auto& rect = panel->AddComponent<ui::RectTransform>();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.pivot = {0, 0.5f};
    rect.sizeDelta = {250, 420};
    rect.SetAnchoredPosition({10, 0});
    auto& back = panel->AddComponent<ui::Image>();
    back.color = Color::Rgb(0x000000, 0.45f);
    back.cornerRadius = 24;
    auto& self = root->AddComponent<TestAds>();
    TestAds* panelSelf = &self;
    PanelButton(panel, "BtnShowInterstitialAds", "Interstitial", 10).onClick = [panelSelf] {
        panelSelf->BtnShowInterstitialAds();
    };
    PanelButton(panel, "BtnShowRewardedAds", "Rewarded", 110).onClick = [panelSelf] { panelSelf->BtnShowRewardedAds(); };
    PanelButton(panel, "BtnTest", "Interval", 210).onClick = [panelSelf] { panelSelf->BtnTest(); };
    // Measured from the panel's top, the text takes 320 to 410 of its 420, clear of the last
    // button, which ends at 300.
    Node* label = panel->CreateChild("Text");
    auto& labelRect = label->AddComponent<ui::RectTransform>();
    labelRect.SetAnchors({0, 0}, {1, 0});
    labelRect.pivot = {0.5f, 0};
    labelRect.sizeDelta = {-20, 90};
    labelRect.SetAnchoredPosition({0, 10});
    self.text = &label->AddComponent<ui::Text>("-");
    self.text->fontSize = 34;
    return self;
}

void TestAds::BtnShowInterstitialAds() { ManagerAds::Interstitial(nullptr); }

void TestAds::BtnShowRewardedAds() {
    // The panel may be gone by the time the video ends.
    platform::NodeRef node = &GetNode();
    TestAds* self = this;
    ManagerAds::Rewarded([node, self](bool earned) {
        // `self` lives on the node behind the reference, so the reference is tested before `self`
        // is used.
        if (!earned || !node) return;
        self->text->text = std::to_string(self->GetRandom().Range(0, 99999));
    });
}

void TestAds::BtnTest() {
    double interval = ManagerAds::ins != nullptr ? ManagerAds::ins->InterstitialInterval() : 0.0;
    platform::Log::Info("TestAds: show_interstitial_ads_interval = {}", interval);
}

}  // namespace game
