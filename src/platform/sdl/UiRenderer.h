#pragma once

#include "platform/render/Color.h"
#include "platform/sdl/FontAtlas.h"
#include "platform/sdl/Gl.h"
#include "platform/ui/WidgetList.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::ui {
class Image;
class ModelView;
class Text;
class Triangle;
}  // namespace platform::ui

namespace platform::sdl {

// Draws the widget list in screen space: images as rounded, outlined, filled
// rectangles from one distance-field shader, flat triangles, text from the font
// atlas, everything
// in one growing vertex buffer drawn in list order.
class UiRenderer {
public:
    // The fonts need no GL: loading them before the window opens gets their
    // glyphs baked while it does. Init loads them if nobody did.
    bool LoadFont(const std::string& fontRegular, const std::string& fontBold, std::string& error);
    bool Init(const std::string& fontRegular, const std::string& fontBold, std::string& error);
    void Shutdown();

    // The list's items from `first` on.
    void Draw(const ui::WidgetList& list, Vector2 screenSize, size_t first = 0);

    int LastQuadCount() const { return quads; }

    // Draws a 3D model view in its rectangle; the widgets before it are already on
    // screen, the ones after it go over it.
    std::function<void(const ui::WidgetDraw&, const ui::ModelView&)> drawModelView;

private:
    struct Vertex {
        float x, y;            // screen pixels, origin top left
        float lx, ly;          // local units from the rectangle's centre, or atlas uv for glyphs
        float r, g, b, a;
        float halfW, halfH, radius, outline;  // local units (glyphs: outline in baked pixels)
        float orr, og, ob, oa;                // outline colour
        float fillMethod, fillOrigin, fillAmount, fillClockwise;
        float clipX0, clipY0, clipX1, clipY1;
        float kind, pixelsPerUnit, pad0, pad1;
    };
    void AddImage(const ui::WidgetDraw& item, const ui::Image& image);
    void AddText(const ui::WidgetDraw& item, const ui::Text& text);
    void AddTriangle(const ui::WidgetDraw& item, const ui::Triangle& triangle);
    void Quad(const Vertex& base, const Vector2 corners[4], const Vector2 locals[4]);
    void Flush(Vector2 screenSize);

    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint uScreen = -1, uAtlas = -1;
    FontAtlas font;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    int quads = 0;
};

}  // namespace platform::sdl
