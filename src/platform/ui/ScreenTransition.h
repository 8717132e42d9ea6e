#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace platform {
class Node;
}

namespace platform::ui {

class Image;

// A full-screen wipe: pieces grow until they cover the screen, hold, then shrink
// away again. What changes under it while covered (a camera, a screen) is never
// seen half done. Put it on a node with a screen Canvas drawn over everything;
// the node switches itself on while a wipe plays and off when it is over, and the
// screen takes no taps meanwhile.
//
//   auto& wipe = node->AddComponent<ui::ScreenTransition>();
//   wipe.Play(ui::ScreenTransition::Style::Squares, 6, [] { StartTheNextThing(); });
class ScreenTransition : public Behaviour {
public:
    enum class Style {
        Squares,  // a grid of squares, `divisions` across, growing in a wave from a corner
        Slices,   // `divisions` triangle slices around the centre (3 at least), turning in
    };

    Color color{0.02f, 0.03f, 0.06f, 1.0f};
    float coverTime = 0.2f;   // seconds until the screen is covered
    float holdTime = 0.15f;   // seconds it stays covered
    float revealTime = 0.4f;  // seconds until it is clear again

    UpdateGroup Group() const override { return UpdateGroup::UI; }

    // Starts a wipe; `onComplete` (may be empty) runs once the screen is clear
    // again. A wipe still playing is cut short without its completion.
    void Play(Style style, int divisions, std::function<void()> onComplete);
    bool Playing() const { return playing; }
    // True from the moment every piece is full size until the reveal starts.
    bool Covered() const;
    float Duration() const { return coverTime + holdTime + revealTime; }

    void Update(float dt) override;

private:
    struct Piece {
        Node* node = nullptr;
        float delay = 0.0f;  // 0..1 of the spread of its phase
    };
    void BuildSquares(int across);
    void BuildSlices(int count);
    void Clear();
    Node* AddPiece(const char* name);
    void Apply();

    std::vector<Piece> pieces;
    Node* catcher = nullptr;
    Style built = Style::Squares;
    int builtCount = 0, builtRows = 0;
    bool playing = false;
    float elapsed = 0.0f;
    std::function<void()> complete;
};

}  // namespace platform::ui
