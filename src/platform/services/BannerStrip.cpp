/*
 * Builds the banner from scene nodes: a root with its own canvas, a strip along one screen edge,
 * and on the strip a badge and a line of text. Only the root is remembered, and Destroy removes
 * the banner through that one reference. Show begins with Destroy, so a second call replaces the
 * banner instead of stacking another.
 */
#include "platform/services/BannerStrip.h"

#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::services {

void BannerStrip::Show(Scene& scene, BannerPosition position) {
    Destroy();
    Node* top = scene.CreateNode("Banner");
    top->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    root = top;
    // Anchors and pivot share this y, so the strip grows inward from its edge: at 0 its 150 units
    // lie above the bottom, at 1 below the top.
    float edge = position == BannerPosition::Bottom ? 0.0f : 1.0f;

    Node* strip = top->CreateChild("Strip");
    auto& rect = strip->AddComponent<ui::RectTransform>();
    rect.SetAnchors({0, edge}, {1, edge});
    rect.pivot = {0.5f, edge};
    rect.sizeDelta = {0, Height};
    auto& image = strip->AddComponent<ui::Image>();
    image.color = Color::Rgb(0x1d2230);
    image.outlineWidth = 3;
    image.outlineColor = Color::Rgb(0xf2b632);

    Node* badge = strip->CreateChild("Badge");
    auto& badgeRect = badge->AddComponent<ui::RectTransform>();
    badgeRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    badgeRect.pivot = {0, 0.5f};
    badgeRect.sizeDelta = {200, 60};
    badgeRect.SetAnchoredPosition({30, 0});
    auto& badgeImage = badge->AddComponent<ui::Image>();
    badgeImage.color = Color::Rgb(0xf2b632);
    badgeImage.cornerRadius = 30;
    Node* badgeLabel = badge->CreateChild("Label");
    badgeLabel->AddComponent<ui::RectTransform>().Stretch();
    auto& badgeText = badgeLabel->AddComponent<ui::Text>("Sponsored");
    badgeText.fontSize = 30;
    badgeText.bold = true;
    badgeText.color = Color::Rgb(0x2a2111);

    Node* line = strip->CreateChild("Line");
    auto& lineRect = line->AddComponent<ui::RectTransform>();
    // The badge ends at 30 + 200 = 230, so an inset of 260 leaves 30 units before the text.
    lineRect.Stretch(260, 0, 30, 0);
    auto& text = line->AddComponent<ui::Text>("Your banner could be here");
    text.fontSize = 40;
    text.color = Color::Rgb(0xe8e3d6);
    text.horizontal = ui::TextAlign::Start;
}

void BannerStrip::Destroy() {
    // With no banner up there is no node to destroy, which lets Show call this unconditionally.
    if (Node* node = root.Get()) node->GetScene().Destroy(node);
    root = NodeRef();
}

}  // namespace platform::services
