/*
 * Builds a full-screen wipe out of child nodes and animates it through their scale. Play makes or
 * reuses the pieces, resets the clock and switches the node on; Update then advances the clock,
 * and Apply derives each piece's size from the elapsed time and its own delay. Once cover, hold
 * and reveal have passed, Update switches the node off and calls the completion. Pieces are kept
 * between wipes and rebuilt when the style or the layout differs.
 */
#include "platform/ui/ScreenTransition.h"

#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Triangle.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform::ui {

namespace {

constexpr float Pi = 3.14159265f;
// Each piece grows over this share of its phase; the rest spreads the starts.
constexpr float PieceShare = 0.6f;
// Slices turn in by this much as they grow, degrees.
constexpr float SliceTurn = 40.0f;

Vector2 ScreenOf(Scene& scene) {
    auto* input = scene.GetFacility<Input>();
    Vector2 size = input != nullptr ? input->ScreenSize() : Vector2{540, 960};
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

// How far a piece has grown, 0..1, `t` seconds into a phase of `phase` seconds.
float Grown(float t, float phase, float delay) {
    if (phase <= 0.0f) return t >= 0.0f ? 1.0f : 0.0f;
    float own = phase * PieceShare;
    // In a phase of 0.2 s a piece grows for 0.12 s: delay 0 runs from 0 to 0.12 and delay 1 from
    // 0.08 to 0.2, so the last piece finishes exactly with the phase.
    float start = (phase - own) * delay;
    return std::clamp((t - start) / own, 0.0f, 1.0f);
}

}  // namespace

Node* ScreenTransition::AddPiece(const char* name) {
    Node* node = GetScene().CreateNode(name, &GetNode());
    node->AddComponent<RectTransform>();
    return node;
}

void ScreenTransition::Clear() {
    // The catcher is not in this list, so it survives a rebuild.
    for (Piece& piece : pieces) GetScene().DestroyImmediate(piece.node);
    pieces.clear();
    builtCount = builtRows = 0;
}

void ScreenTransition::BuildSquares(int across) {
    Vector2 screen = ScreenOf(GetScene());
    // Rounded up to whole rows: 6 across on 540 x 960 gives 10.67, so 11 rows.
    int rows = std::max(1, static_cast<int>(std::ceil(static_cast<float>(across) * screen.y / screen.x)));
    if (built == Style::Squares && builtCount == across && builtRows == rows) return;
    Clear();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < across; ++col) {
            Node* node = AddPiece("Square");
            auto* rect = node->GetComponent<RectTransform>();
            rect->SetAnchors({static_cast<float>(col) / static_cast<float>(across), static_cast<float>(row) / static_cast<float>(rows)},
                             {static_cast<float>(col + 1) / static_cast<float>(across),
                              static_cast<float>(row + 1) / static_cast<float>(rows)});
            rect->sizeDelta = {2, 2};  // a hair of overlap, so no seam shows between neighbours
            auto& image = node->AddComponent<Image>();
            image.raycastTarget = false;
            image.color = color;
            // The wave runs from the top left corner to the bottom right one.
            float diagonal = static_cast<float>(col + (rows - 1 - row));
            // In a grid of 6 by 11 the far corner is 15 steps away, giving delays from 0 to 1. The
            // floor of 1 avoids dividing by zero for a single square.
            float longest = static_cast<float>(std::max(1, across - 1 + rows - 1));
            pieces.push_back({node, diagonal / longest});
        }
    }
    built = Style::Squares;
    builtCount = across;
    builtRows = rows;
}

void ScreenTransition::BuildSlices(int count) {
    Vector2 screen = ScreenOf(GetScene());
    // Slices have no rows, so builtRows holds the screen's height over width in thousandths, 1777
    // for 540 x 960, and a changed shape forces new corners.
    if (built == Style::Slices && builtCount == count && builtRows == static_cast<int>(screen.y / screen.x * 1000)) return;
    Clear();
    // Far enough out that each slice's outer edge still passes beyond the corners.
    float halfDiagonal = 0.5f * std::sqrt(screen.x * screen.x + screen.y * screen.y);
    // The middle of a slice's outer edge lies at reach times cos(Pi / count) from the centre.
    // Dividing by that cosine puts even this nearest point past the screen's corners, with 5
    // percent to spare.
    float reach = halfDiagonal / std::cos(Pi / static_cast<float>(count)) * 1.05f;
    for (int i = 0; i < count; ++i) {
        Node* node = AddPiece("Slice");
        node->GetComponent<RectTransform>()->Stretch();
        auto& wedge = node->AddComponent<Triangle>();
        wedge.color = color;
        auto corner = [&](int k) {
            float a = 2.0f * Pi * static_cast<float>(k) / static_cast<float>(count);
            return Vector2{0.5f + std::cos(a) * reach / screen.x, 0.5f + std::sin(a) * reach / screen.y};
        };
        wedge.points = {{{0.5f, 0.5f}, corner(i), corner(i + 1)}};
        pieces.push_back({node, count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f});
    }
    built = Style::Slices;
    builtCount = count;
    builtRows = static_cast<int>(screen.y / screen.x * 1000);
}

void ScreenTransition::Play(Style style, int divisions, std::function<void()> onComplete) {
    if (catcher == nullptr) {
        catcher = GetScene().CreateNode("Catcher", &GetNode());
        catcher->AddComponent<RectTransform>().Stretch();
        catcher->AddComponent<Image>().color = Color{0, 0, 0, 0};
    }
    // At least one square or three slices: with two slices the cosine that BuildSlices divides by
    // would be about zero.
    if (style == Style::Squares) BuildSquares(std::max(1, divisions));
    else BuildSlices(std::max(3, divisions));
    complete = std::move(onComplete);
    elapsed = 0.0f;
    playing = true;
    GetNode().SetActive(true);
    // Sizes the pieces for time 0 now, so reused ones do not keep their old scale until the first
    // Update.
    Apply();
}

bool ScreenTransition::Covered() const {
    return playing && elapsed >= coverTime && elapsed < coverTime + holdTime;
}

void ScreenTransition::Apply() {
    const bool revealing = elapsed >= coverTime + holdTime;
    for (const Piece& piece : pieces) {
        // The reveal uses the same delays, so the pieces that grew first also shrink first.
        float grown = revealing ? 1.0f - Grown(elapsed - coverTime - holdTime, revealTime, piece.delay)
                                : Grown(elapsed, coverTime, piece.delay);
        float s = Evaluate(Ease::OutQuad, grown);
        piece.node->SetLocalScale({s, s, 1});
        if (built == Style::Slices) piece.node->SetLocalRotation(Quaternion::Euler(0, 0, (1.0f - s) * -SliceTurn));
    }
}

void ScreenTransition::Update(float dt) {
    if (!playing) return;
    elapsed += dt;
    Apply();
    if (elapsed < Duration()) return;
    playing = false;
    GetNode().SetActive(false);
    // Taken out first: the completion may start the next wipe.
    auto done = std::move(complete);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly. This has
    // to come before the call, or it would erase a completion set by a new Play.
    complete = nullptr;
    if (done) done();
}

}  // namespace platform::ui
