#pragma once

#include "platform/math/SameBits.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform::ui {

enum class CanvasMode {
    Screen,  // covers the whole screen, scaled from a reference resolution
    World,   // a small panel drawn at the node's projected point (overhead displays)
};

// The root of a widget tree. Widgets are the RectTransform nodes below it.
//
// Screen canvas (the interface): its rectangle is the screen in canvas units. The
// reference resolution is scaled to the window the way a phone UI is: with
// matchWidthOrHeight 0 the width decides, with 1 the height, in between a blend
// in log space. Later canvases (higher sortOrder) draw over earlier ones.
//
//   Node* ui = scene.CreateNode("Canvas");
//   ui->AddComponent<ui::Canvas>();
//
// World canvas (a bar floating over a character): put it on a child node of
// the character, at the height the display should float. Its rectangle is `size` canvas
// units around `pivot`, and it is drawn unrotated at the node's projected screen
// point, the same size whatever the distance (unless scaleWithDistance), under every
// screen canvas. World canvases do not take pointers unless receivesPointers is set.
//
//   Node* display = character->CreateChild("Display");
//   display->SetLocalPosition({0, 1.6f, 0});
//   display->AddComponent<ui::Canvas>(ui::CanvasMode::World).size = {220, 80};
class Canvas : public Behaviour {
public:
    explicit Canvas(CanvasMode canvasMode = CanvasMode::Screen)
        : mode(canvasMode), receivesPointers(canvasMode == CanvasMode::Screen) {}

    CanvasMode mode;
    int sortOrder = 0;
    bool receivesPointers;

    // Screen mode.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;  // 0 = scale by width .. 1 = scale by height

    // World mode.
    Vector2 size{200.0f, 80.0f};   // canvas units
    Vector2 pivot{0.5f, 0.0f};     // the point of the panel at the projected point
    float worldScale = 1.0f;       // on top of the screen scale factor
    bool scaleWithDistance = false;
    float referenceDistance = 12.0f;  // world units at which scaleWithDistance gives 1

    UpdateGroup Group() const override { return UpdateGroup::UI; }

    // Screen pixels per canvas unit for a screen of `screenSize` pixels. World
    // canvases use the same factor as a default screen canvas, so an overhead bar
    // keeps its size relative to the interface.
    float ScaleFactor(Vector2 screenSize) const {
        // Compared field by field where they stand: a key built to compare with
        // would be written out and read straight back.
        if (scaleKnown && mode == scaleKey.mode && SameBits(screenSize, scaleKey.screen) &&
            SameBits(referenceResolution, scaleKey.reference) && SameBits(matchWidthOrHeight, scaleKey.match) &&
            SameBits(worldScale, scaleKey.worldScale)) {
            return scale;
        }
        return WorkOutScale(screenSize);
    }
    // The screen in canvas units (screen mode).
    Vector2 CanvasSize(Vector2 screenSize) const;

    static float ScaleFor(Vector2 screenSize, Vector2 reference, float match);

private:
    // The last factor and what it was worked out from: asked for every frame by
    // the widgets and the renderer, it changes only with the window or the settings.
    struct ScaleKey {
        CanvasMode mode;
        Vector2 screen, reference;
        float match, worldScale;
    };
    float WorkOutScale(Vector2 screenSize) const;  // and keeps it with its key
    mutable ScaleKey scaleKey{};
    mutable float scale = 0.0f;  // screen pixels per canvas unit
    mutable bool scaleKnown = false;
};

}  // namespace platform::ui
