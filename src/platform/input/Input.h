#pragma once

#include "platform/math/Vector2.h"

#include <vector>

namespace platform {

// A press, drag or release of a pointer (mouse button or finger), in screen
// pixels with the origin at the top left.
struct PointerEvent {
    enum class Kind { Down, Move, Up } kind = Kind::Down;
    int pointerId = 0;
    Vector2 position;
};

// What the player is doing this frame, written by a backend (the SDL window, or a
// script in the headless runner) before the frame and read by the game.
class Input {
public:
    // The movement axes, each in [-1, 1]: keys, a gamepad stick and the on-screen
    // joystick all feed them. +vertical is "up" on the screen (away from the camera).
    Vector2 Axes() const { return axes; }
    void SetAxes(Vector2 value);

    // Pointer events of this frame not taken by a widget (the joystick reads them).
    const std::vector<PointerEvent>& Pointers() const { return pointers; }
    void AddPointer(PointerEvent event) { pointers.push_back(event); }
    void ClearFrame() { pointers.clear(); }

    // The screen in pixels and the part of it not covered by notches or bars.
    Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2 value) { screenSize = value; }
    struct SafeArea { float x = 0, y = 0, width = 0, height = 0; };
    SafeArea GetSafeArea() const { return safeArea.width > 0 ? safeArea : SafeArea{0, 0, screenSize.x, screenSize.y}; }
    void SetSafeArea(SafeArea value) { safeArea = value; }

private:
    Vector2 axes;
    std::vector<PointerEvent> pointers;
    Vector2 screenSize{540, 960};
    SafeArea safeArea;
};

}  // namespace platform
