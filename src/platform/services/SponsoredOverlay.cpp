/*
 * Draws the ad and runs its countdown. The widget tree is built on the first Show and afterwards
 * only switched on and off through its root. Show sets the kind and the time to wait, Tick counts
 * it down and reports the end once, and Close hides the tree and reports whether the end was
 * reached. Refresh derives the visible texts and buttons from that state, so it has to run after
 * each change to it.
 */
#include "platform/services/SponsoredOverlay.h"

#include "platform/render/Color.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace platform::services {

namespace {

// Both anchors share one point, so `size` is the node's full size and `position` is the offset of
// its centre from that point of the parent.
ui::RectTransform& Place(Node* node, Vector2 anchor, Vector2 size, Vector2 position) {
    auto& r = node->AddComponent<ui::RectTransform>();
    r.SetAnchors(anchor, anchor);
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = size;
    r.SetAnchoredPosition(position);
    return r;
}

ui::Image& Box(Node* node, Color color, float radius) {
    auto& image = node->AddComponent<ui::Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

ui::Text& Label(Node* node, std::string text, float size, Color color, bool bold = false) {
    auto& label = node->AddComponent<ui::Text>(std::move(text));
    label.fontSize = size;
    label.color = color;
    label.bold = bold;
    return label;
}

}  // namespace

void SponsoredOverlay::Build(Scene& scene) {
    Node* top = scene.CreateNode("SponsoredAd");
    top->AddComponent<ui::Canvas>().sortOrder = SortOrder;
    root = top;

    // The backdrop takes every tap that misses the card: nothing under an ad is pressed.
    Node* backdrop = top->CreateChild("Backdrop");
    backdrop->AddComponent<ui::RectTransform>().Stretch();
    Box(backdrop, Color::Rgb(0x0b0d14, 0.92f), 0);

    Node* card = top->CreateChild("Card");
    Place(card, {0.5f, 0.5f}, {900, 1240}, {0, 0});
    auto& cardImage = Box(card, Color::Rgb(0xf6f2e8), 56);
    cardImage.outlineWidth = 6;
    cardImage.outlineColor = Color::Rgb(0xf2b632);

    Node* badge = card->CreateChild("Badge");
    Place(badge, {0, 1}, {260, 70}, {170, -70});
    Box(badge, Color::Rgb(0xf2b632), 35);
    Node* badgeText = badge->CreateChild("Label");
    badgeText->AddComponent<ui::RectTransform>().Stretch();
    Label(badgeText, "Sponsored", 36, Color::Rgb(0x2a2111), true);

    // The picture: a sun over two hills on a sky, drawn from rounded boxes.
    Node* art = card->CreateChild("Art");
    // Centred 420 below the card's top and 520 tall, the picture spans 160 to 680 below it,
    // between the badge and the headline.
    Place(art, {0.5f, 1}, {760, 520}, {0, -420});
    Box(art, Color::Rgb(0x7cc4f0), 40);
    Node* sun = art->CreateChild("Sun");
    Place(sun, {0.75f, 0.7f}, {150, 150}, {0, 0});
    // A radius of half the side turns the square into a circle.
    Box(sun, Color::Rgb(0xffd34d), 75);
    // Hills are domes standing on a strip of ground that hides their lower halves.
    Node* farHill = art->CreateChild("FarHill");
    Place(farHill, {0.3f, 0}, {380, 260}, {0, 140});
    Box(farHill, Color::Rgb(0x5aa95c), 130);
    Node* nearHill = art->CreateChild("NearHill");
    Place(nearHill, {0.68f, 0}, {420, 220}, {0, 130});
    Box(nearHill, Color::Rgb(0x3f8a4a), 110);
    Node* ground = art->CreateChild("Ground");
    // The strip reaches 150 above the picture's bottom, past the hill centres at 140 and 130, so
    // just the domes' upper parts show.
    Place(ground, {0.5f, 0}, {760, 150}, {0, 75});
    Box(ground, Color::Rgb(0x3f8a4a), 40);

    Node* headline = card->CreateChild("Headline");
    Place(headline, {0.5f, 1}, {800, 90}, {0, -760});
    Label(headline, "A word from our partners", 56, Color::Rgb(0x1f2330), true);
    Node* body = card->CreateChild("Body");
    Place(body, {0.5f, 1}, {780, 120}, {0, -860});
    Label(body, "Thanks for watching. Ads like this one keep the app free.", 36, Color::Rgb(0x4a5060));

    Node* counter = card->CreateChild("Countdown");
    Place(counter, {0.5f, 0}, {800, 80}, {0, 250});
    countdown = &Label(counter, "", 44, Color::Rgb(0x8a5a00), true);

    // On the card's lower edge, but a child of the overlay: "SponsoredAd/BtnSkip".
    Node* skipNode = top->CreateChild("BtnSkip");
    // The card's bottom lies 620 below the centre. The button spans 440 to 580 below it, under the
    // countdown, which ends at 410.
    Place(skipNode, {0.5f, 0.5f}, {560, 140}, {0, -510});
    auto& skipImage = Box(skipNode, Color::Rgb(0x2e9e5b), 70);
    skipImage.outlineWidth = 4;
    skipImage.outlineColor = Color::Rgb(0x000000, 0.3f);
    // The handlers capture this object, so it must neither move nor be destroyed while the buttons
    // can be pressed.
    skipNode->AddComponent<ui::Button>().onClick = [this] { Close(); };
    Node* skipLabelNode = skipNode->CreateChild("Label");
    skipLabelNode->AddComponent<ui::RectTransform>().Stretch();
    skipText = &Label(skipLabelNode, "Skip", 52, Color::Rgb(0xffffff), true);
    skip = skipNode;

    // Closing a rewarded ad before its end is always allowed; it only costs the reward.
    Node* closeNode = top->CreateChild("BtnClose");
    Place(closeNode, {1, 1}, {120, 120}, {-100, -140});
    auto& closeImage = Box(closeNode, Color::Rgb(0xffffff, 0.18f), 60);
    closeImage.outlineWidth = 4;
    closeImage.outlineColor = Color::Rgb(0xffffff, 0.6f);
    closeNode->AddComponent<ui::Button>().onClick = [this] { Close(); };
    Node* cross = closeNode->CreateChild("Label");
    cross->AddComponent<ui::RectTransform>().Stretch();
    Label(cross, "\u00d7", 80, Color::Rgb(0xffffff), true);
    close = closeNode;
}

void SponsoredOverlay::Show(Scene& scene, Kind adKind) {
    // The scene is used only for building; while the root exists, a later Show reuses the same
    // widgets.
    if (!root) Build(scene);
    kind = adKind;
    // An app-open ad stands between the person and the app they just opened: it can
    // be left at once.
    left = kind == Kind::Rewarded ? RewardedSeconds : kind == Kind::Interstitial ? InterstitialSeconds : 0.0f;
    // Starting out completed makes Tick return at once, so onCompleted does not fire for an
    // app-open ad and onClosed reports true.
    completed = kind == Kind::AppOpen;  // nothing to wait for
    showing = true;
    root->SetActive(true);
    Refresh();
}

void SponsoredOverlay::Tick(float realDt) {
    // Stopping once completed is what keeps onCompleted to one call per showing.
    if (!showing || completed) return;
    left -= realDt;
    if (left <= 0.0f) {
        // Clamped so that Left() does not go negative after a long frame.
        left = 0.0f;
        // Set before the callback, so an ad closed from inside onCompleted already counts as
        // completed.
        completed = true;
        if (onCompleted) onCompleted();
    }
    Refresh();
}

void SponsoredOverlay::Refresh() {
    if (!root) return;
    // Rounded up, so 4.2 seconds left shows 5 and the count does not reach 0 before the wait is
    // over.
    int seconds = static_cast<int>(std::ceil(left));
    if (kind == Kind::Rewarded) {
        countdown->text = completed ? "Reward earned" : "Reward in " + std::to_string(seconds);
    } else if (kind == Kind::Interstitial) {
        countdown->text = completed ? "" : "Ad ends in " + std::to_string(seconds);
    } else {
        countdown->text = "";
    }
    skipText->text = kind == Kind::AppOpen ? "Continue" : kind == Kind::Rewarded ? "Collect" : "Skip";
    // At most one of the two buttons shows. An interstitial has neither until its countdown ends;
    // a rewarded ad swaps the close button for "Collect".
    skip->SetActive(completed);
    close->SetActive(kind == Kind::Rewarded && !completed);
}

void SponsoredOverlay::Close() {
    // A repeated press must not report the same ad as closed twice.
    if (!showing) return;
    // Cleared and hidden before the callback, so onClosed sees Showing() as false and may itself
    // call Show for another ad.
    showing = false;
    if (root) root->SetActive(false);
    if (onClosed) onClosed(completed);
}

}  // namespace platform::services
