#pragma once

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/sdl/Gl.h"

#include <string>
#include <vector>

namespace platform::sdl {

// Plain fills: rectangles of one colour, or a colour running from top to bottom,
// in screen pixels through the cheapest shader there is. For what needs no
// rounded corner, outline, clip or letter: the sky, and overlays over the frame.
class FillRenderer {
public:
    bool Init(std::string& error);
    void Shutdown();

    // x, y: the top left corner in pixels from the top left of the screen.
    void Rect(float x, float y, float width, float height, Color color) { Gradient(x, y, width, height, color, color); }
    void Gradient(float x, float y, float width, float height, Color top, Color bottom);

    // Draws everything added since the last call, in order, and forgets it.
    // Behind: at the far end of the depth range, only where nothing nearer was
    // drawn, without blending (the sky after the solid world: the pixels it
    // cannot be seen in cost nothing). Over: over everything, blended.
    enum class Layer { Behind, Over };
    void Flush(Vector2 screenSize, Layer layer);

private:
    struct Vertex {
        float x, y;
        float r, g, b, a;
    };
    GLuint program = 0, vao = 0, vbo = 0;
    GLint uScreen = -1, uDepth = -1;
    std::vector<Vertex> vertices;
};

}  // namespace platform::sdl
