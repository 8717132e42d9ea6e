#include "ui/SaveNotice.h"

#include "data/SaveHealth.h"
#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {
// Over every screen, popup, the loading screen and the map-change wipe (100): the
// player must see it whatever is open; under the banner and full-screen ads.
constexpr int SortOrder = 200;
}  // namespace

SaveNotice& SaveNotice::Create(platform::Scene& scene, platform::Node* parent) {
    namespace ui = platform::ui;
    platform::Node* root = scene.CreateNode("SaveNotice", parent);
    root->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    auto& notice = root->AddComponent<SaveNotice>();

    platform::Node* banner = scene.CreateNode("Banner", root);
    auto& rect = banner->AddComponent<ui::RectTransform>();
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {900, 150};
    rect.SetAnchoredPosition({0, -150});
    auto& back = banner->AddComponent<ui::Image>();
    back.color = platform::Color::Rgb(0x3a0d0d, 0.88f);
    back.cornerRadius = 24;
    back.raycastTarget = false;  // a notice, not a wall: taps go through to the game

    platform::Node* text = scene.CreateNode("Text", banner);
    text->AddComponent<ui::RectTransform>().Stretch();
    auto& label = text->AddComponent<ui::Text>("");
    label.fontSize = 34;
    label.outlineWidth = 2;

    notice.banner = banner;
    notice.label = &label;
    banner->SetActive(false);
    return notice;
}

bool SaveNotice::Showing() const { return banner != nullptr && banner->ActiveSelf(); }

const std::string& SaveNotice::Message() const {
    static const std::string none;
    return label != nullptr ? label->text : none;
}

void SaveNotice::Show(const std::string& text) {
    if (label != nullptr) label->text = text;
    if (banner != nullptr) banner->SetActive(true);
    timeLeft = ShowTime;
}

void SaveNotice::Update(float /*dt*/) {
    // Unscaled: a paused or slowed game still takes the banner down.
    if (timeLeft > 0.0f) {
        timeLeft -= GetClock().UnscaledDeltaTime();
        if (timeLeft <= 0.0f && banner != nullptr) banner->SetActive(false);
    }
    const int runs = SaveHealth::FailureRuns();
    if (runs != seenFailureRuns) {
        seenFailureRuns = runs;
        Show(TextCannotSave);
        return;
    }
    const size_t setAside = SaveHealth::SetAsideCount();
    if (setAside != seenSetAside) {
        seenSetAside = setAside;
        Show(TextSetAside);
    }
}

}  // namespace game
