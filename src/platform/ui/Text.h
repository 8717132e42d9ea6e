#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace platform::ui {

enum class TextAlign { Start, Center, End };  // left/bottom, centre, right/top

// A run of UTF-8 text laid out inside its rectangle, in DejaVu Sans (regular or
// bold). Lines break at spaces when wrap is on and at every '\n'. An outline keeps
// labels readable over the 3D world.
//
//   auto& label = node->AddComponent<ui::Text>("Lv 3");
//   label.fontSize = 40;
//   label.bold = true;
//   label.outlineWidth = 3;
//
// Texts do not catch pointers by default, so a label on a button never hides it.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string value) : text(std::move(value)) { raycastTarget = false; }

    std::string text;
    float fontSize = 36.0f;  // canvas units: the height of a line of caps and descenders
    bool bold = false;
    TextAlign horizontal = TextAlign::Center;
    TextAlign vertical = TextAlign::Center;
    bool wrap = true;
    float lineSpacing = 1.0f;  // multiples of the font's line height
    float outlineWidth = 0.0f;  // canvas units
    Color outlineColor{0, 0, 0, 0.85f};
};

}  // namespace platform::ui
