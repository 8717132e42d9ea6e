/*
 * Turns a list of widgets into textured, coloured quads and draws them with a single shader
 * program. Draw walks the list and the Add methods append to shared vertex and index arrays, which
 * Flush uploads, draws and empties. Each vertex carries its widget's whole style (shape, outline,
 * fill, clip and kind), so images, triangles and text share one draw call and still overlap in
 * list order. Only a model view splits the batch. Init needs a current GL context and must succeed
 * before Draw; Shutdown needs that context too.
 */
#include "platform/sdl/UiRenderer.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Triangle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::sdl {

namespace {

// Maps pixels with the origin at the top left to clip space, turning y over: on a 540 by 960
// screen (0, 0) becomes (-1, 1) and (540, 960) becomes (1, -1). The style values are flat because
// they are the same at all four corners of a quad.
const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aOutlineColor;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec4 aClip;
layout(location = 7) in vec4 aKind;
uniform vec2 uScreen;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vOutlineColor;
flat out vec4 vFill;
flat out vec4 vClip;
flat out vec4 vKind;
void main() {
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    vOutlineColor = aOutlineColor;
    vFill = aFill;
    vClip = aClip;
    vKind = aKind;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The fill rule must match ui::Image::FillCovers.
const char* FragmentSource = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vOutlineColor;
flat in vec4 vFill;
flat in vec4 vClip;
flat in vec4 vKind;
uniform vec2 uScreen;
uniform sampler2D uAtlas;
out vec4 outColor;
const float PI = 3.14159265;

bool Covers(vec2 uv) {
    int method = int(vFill.x + 0.5);
    int origin = int(vFill.y + 0.5);
    float amount = vFill.z;
    if (method == 0) return true;
    if (method == 1) return origin == 1 ? uv.x >= 1.0 - amount : uv.x <= amount;
    if (method == 2) return origin == 1 ? uv.y >= 1.0 - amount : uv.y <= amount;
    if (amount >= 1.0) return true;
    if (amount <= 0.0) return false;
    float start = origin == 0 ? -PI * 0.5 : origin == 1 ? 0.0 : origin == 2 ? PI * 0.5 : PI;
    float angle = atan(uv.y - 0.5, uv.x - 0.5) - start;
    if (vFill.w > 0.5) angle = -angle;
    float turn = angle / (2.0 * PI);
    turn -= floor(turn);
    return turn <= amount;
}

void main() {
    vec2 pixel = vec2(gl_FragCoord.x, uScreen.y - gl_FragCoord.y);
    if (pixel.x < vClip.x || pixel.y < vClip.y || pixel.x > vClip.z || pixel.y > vClip.w) discard;
    float pxPerUnit = max(vKind.y, 1e-4);
    if (vKind.x > 0.5) {
        // A glyph: the atlas holds distances, 0.5 on the outline of the letter.
        float d = (texture(uAtlas, vLocal).r * 255.0 - 128.0) / (128.0 / 6.0);  // baked pixels, + inside
        float body = clamp(d * pxPerUnit + 0.5, 0.0, 1.0);
        float outline = vShape.w;
        if (outline > 0.0) {
            float edge = clamp((d + outline) * pxPerUnit + 0.5, 0.0, 1.0);
            vec4 c = mix(vOutlineColor, vColor, body);
            outColor = vec4(c.rgb, c.a * edge);
        } else {
            outColor = vec4(vColor.rgb, vColor.a * body);
        }
        if (outColor.a <= 0.003) discard;
        return;
    }
    vec2 half_ = vShape.xy;
    float radius = min(vShape.z, min(half_.x, half_.y));
    vec2 q = abs(vLocal) - (half_ - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;  // local units, - inside
    float aa = 1.0 / pxPerUnit;
    float coverage = clamp(0.5 - d / aa, 0.0, 1.0);
    vec2 uv = (vLocal + half_) / max(2.0 * half_, vec2(1e-4));
    if (!Covers(uv)) discard;
    vec4 c = vColor;
    if (vShape.w > 0.0) {
        float inner = clamp(0.5 - (d + vShape.w) / aa, 0.0, 1.0);
        c = mix(vOutlineColor, vColor, inner);
    }
    outColor = vec4(c.rgb, c.a * coverage);
    if (outColor.a <= 0.003) discard;
}
)";

// Bounds this far out let unclipped widgets pass the shader's clip test without a separate flag.
constexpr float NoClip = 1e9f;

}  // namespace

// Stops at the first failure with the message in error; the font texture, vertex array and buffers
// are made only after both the fonts and the program are ready. The index buffer is bound while
// the vertex array is, so the vertex array remembers it.
bool UiRenderer::Init(const std::string& fontRegular, const std::string& fontBold, std::string& error) {
    if (!LoadFont(fontRegular, fontBold, error)) return false;
    program = BuildProgram(VertexSource, FragmentSource, error);
    if (!program) return false;
    font.CreateTexture();
    uScreen = glGetUniformLocation(program, "uScreen");
    uAtlas = glGetUniformLocation(program, "uAtlas");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    const GLsizei stride = sizeof(Vertex);
    // Each attribute reads a run of consecutive floats starting at the named member, so the order
    // of the members in Vertex, these counts and the shader's layout locations must change
    // together.
    auto attribute = [&](GLuint index, int count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, x));
    attribute(1, 2, offsetof(Vertex, lx));
    attribute(2, 4, offsetof(Vertex, r));
    attribute(3, 4, offsetof(Vertex, halfW));
    attribute(4, 4, offsetof(Vertex, orr));
    attribute(5, 4, offsetof(Vertex, fillMethod));
    attribute(6, 4, offsetof(Vertex, clipX0));
    attribute(7, 4, offsetof(Vertex, kind));
    glBindVertexArray(0);
    return true;
}

bool UiRenderer::LoadFont(const std::string& fontRegular, const std::string& fontBold, std::string& error) {
    return font.Load(fontRegular, fontBold, error);
}

// The ids go back to zero, so a second call does not delete the program, vertex array or buffers
// again.
void UiRenderer::Shutdown() {
    font.DeleteTexture();
    if (program) glDeleteProgram(program);
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ibo) glDeleteBuffers(1, &ibo);
    program = vao = vbo = ibo = 0;
}

// Copies base four times, replacing only position and local coordinates. Corners must go round the
// outline, since the triangles are 0-1-2 and 0-2-3: with 8 vertices already stored the indices are
// 8, 9, 10, 8, 10, 11.
void UiRenderer::Quad(const Vertex& base, const Vector2 corners[4], const Vector2 locals[4]) {
    auto first = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        Vertex v = base;
        v.x = corners[i].x;
        v.y = corners[i].y;
        v.lx = locals[i].x;
        v.ly = locals[i].y;
        vertices.push_back(v);
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    ++quads;
}

namespace {

// Writes left, top, right, bottom into four consecutive floats, so out must point at clipX0. The
// shader compares them with pixels counted from the top left: a clip at (10, 20) sized 100 by 50
// becomes 10, 20, 110, 70.
void SetClip(float* out, const ui::WidgetDraw& item) {
    if (item.clipped) {
        out[0] = item.clip.x;
        out[1] = item.clip.y;
        out[2] = item.clip.x + item.clip.width;
        out[3] = item.clip.y + item.clip.height;
    } else {
        out[0] = out[1] = -NoClip;
        out[2] = out[3] = NoClip;
    }
}

// Multiplies channel by channel; only alpha also takes the widget's own factor, so 0.8 with a tint
// alpha of 0.5 and a factor of 0.5 gives 0.2.
Color Shade(const Color& c, const Color& tint, float alpha) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}
}  // namespace

// Emits one quad slightly larger than the rectangle and leaves corners, outline and partial fill
// to the shader, which works them out from the distance to the rounded edge.
void UiRenderer::AddImage(const ui::WidgetDraw& item, const ui::Image& image) {
    const ui::Rect& r = item.rect->LaidOutRect();
    if (r.width <= 0 || r.height <= 0) return;
    const ui::Affine2& m = item.rect->LocalToScreen();
    Color c = Shade(image.color, image.stateTint, item.alpha);
    Color o = Shade(image.outlineColor, image.stateTint, item.alpha);
    // A see-through body is still drawn when a visible outline surrounds it.
    if (c.a <= 0.0f && (image.outlineWidth <= 0 || o.a <= 0)) return;
    Vector2 axis = m.AxisScale();
    Vertex v{};
    v.r = c.r; v.g = c.g; v.b = c.b; v.a = c.a;
    v.halfW = r.width * 0.5f;
    v.halfH = r.height * 0.5f;
    v.radius = image.cornerRadius;
    v.outline = image.outlineWidth;
    v.orr = o.r; v.og = o.g; v.ob = o.b; v.oa = o.a;
    // The shader rounds these back to integers and compares them with literal numbers, so the enum
    // values of fill method and origin are part of the contract with it.
    v.fillMethod = static_cast<float>(image.fillMethod);
    v.fillOrigin = static_cast<float>(image.fillOrigin);
    v.fillAmount = image.FillAmount();
    v.fillClockwise = image.fillClockwise ? 1.0f : 0.0f;
    SetClip(&v.clipX0, item);
    v.kind = 0;
    // The edge fades over one screen pixel, which the shader takes as 1 / pixelsPerUnit local
    // units. Uneven scaling is averaged: 2 across and 3 up gives 2.5.
    v.pixelsPerUnit = (axis.x + axis.y) * 0.5f;
    // One pixel of margin so the antialiased edge is not cut by the quad.
    float mx = 1.0f / std::max(axis.x, 1e-4f), my = 1.0f / std::max(axis.y, 1e-4f);
    // At a scale of 2 the margin is 0.5 local units, which is one pixel on screen.
    Vector2 c0{r.x - mx, r.y - my}, c1{r.x + r.width + mx, r.y + r.height + my};
    Vector2 centre = r.Center();
    Vector2 local[4] = {{c0.x, c0.y}, {c1.x, c0.y}, {c1.x, c1.y}, {c0.x, c1.y}};
    Vector2 corners[4], locals[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = m.Apply(local[i]);
        // The shader mirrors the shape with abs(), so local coordinates must be measured from the
        // centre.
        locals[i] = local[i] - centre;
    }
    Quad(v, corners, locals);
}

// Reuses the rectangle branch of the shader: kind, fill method, radius and outline stay zero from
// the initialiser, giving a plain, completely filled shape.
void UiRenderer::AddTriangle(const ui::WidgetDraw& item, const ui::Triangle& triangle) {
    const ui::Rect& r = item.rect->LaidOutRect();
    Color c = Shade(triangle.color, triangle.stateTint, item.alpha);
    if (c.a <= 0.0f) return;
    const ui::Affine2& m = item.rect->LocalToScreen();
    // A rectangle shape far larger than the triangle covers it whole: the shader's
    // edge test never cuts in, and the quad's fourth corner repeats the third.
    Vertex v{};
    v.r = c.r; v.g = c.g; v.b = c.b; v.a = c.a;
    v.halfW = v.halfH = 1e6f;
    SetClip(&v.clipX0, item);
    v.pixelsPerUnit = 1;
    // The locals stay zero, so every pixel counts as the centre of the huge rectangle and gets
    // full coverage.
    Vector2 corners[4], locals[4] = {};
    for (int i = 0; i < 3; ++i) corners[i] = m.Apply(ui::Triangle::Corner(r, triangle.points[static_cast<size_t>(i)]));
    // This leaves the quad's second triangle with no area, so it draws nothing.
    corners[3] = corners[2];
    Quad(v, corners, locals);
}

// Breaks the text into lines, places the block by its alignment, then emits one quad per visible
// glyph. Layout happens in local units with y growing upward, and only finished corners go through
// the widget's transform.
void UiRenderer::AddText(const ui::WidgetDraw& item, const ui::Text& text) {
    if (text.text.empty() || text.fontSize <= 0) return;
    const ui::Rect& r = item.rect->LaidOutRect();
    const ui::Affine2& m = item.rect->LocalToScreen();
    Color c = Shade(text.color, text.stateTint, item.alpha);
    Color o = Shade(text.outlineColor, text.stateTint, item.alpha);
    if (c.a <= 0.0f) return;
    const bool bold = text.bold;
    const float k = text.fontSize / FontAtlas::BakeSize;  // local units per baked pixel
    Vector2 axis = m.AxisScale();

    // Break into lines: at '\n', and at the last space before the width runs out.
    std::vector<uint32_t> cps = FontAtlas::DecodeUtf8(text.text);
    // A half-open range of code points, without the character it was broken at, and its width in
    // local units.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    // Adds kerning between neighbours but not after the last one, just as the drawing loop moves
    // its pen, so aligned lines end where expected.
    auto widthOf = [&](size_t a, size_t b) {
        float w = 0;
        for (size_t i = a; i < b; ++i) {
            w += font.Get(cps[i], bold).advance;
            if (i + 1 < b) w += font.Kerning(cps[i], cps[i + 1], bold);
        }
        return w * k;
    };
    size_t start = 0;
    // The test is <= so that text ending in '\n' gets a last empty line, and empty lines count
    // towards the block height.
    while (start <= cps.size()) {
        size_t end = start;
        size_t lastSpace = SIZE_MAX;
        float width = 0;
        while (end < cps.size() && cps[end] != '\n') {
            float step = font.Get(cps[end], bold).advance * k;
            // With end > start the first character of a line is accepted even if it alone is wider
            // than the rectangle. Kerning is left out of this running width.
            if (text.wrap && width + step > r.width && end > start) {
                if (cps[end] == ' ') break;
                // Goes back to the last space. With advances of 10 and a width of 45, "ab cd"
                // overflows at 'd', so the line becomes "ab" and the next starts at 'c'.
                if (lastSpace != SIZE_MAX) {
                    end = lastSpace;
                    break;
                }
                break;  // one long word: cut it where it overflows
            }
            if (cps[end] == ' ') lastSpace = end;
            width += step;
            ++end;
        }
        lines.push_back({start, end, widthOf(start, end)});
        if (end >= cps.size()) break;
        start = end + 1;  // skip the '\n' or the space we broke at
    }

    const float lineHeight = font.LineHeight(bold) * k * text.lineSpacing;
    const float block = lineHeight * static_cast<float>(lines.size());
    // Vertically, End is the upper edge and Start the lower one. For a rectangle from 0 to 100 and
    // a block of 40, top is 100 for End, 40 for Start and 70 for centred text.
    float top = text.vertical == ui::TextAlign::End    ? r.y + r.height
                : text.vertical == ui::TextAlign::Start ? r.y + block
                                                        : r.y + r.height * 0.5f + block * 0.5f;
    Vertex v{};
    v.r = c.r; v.g = c.g; v.b = c.b; v.a = c.a;
    v.orr = o.r; v.og = o.g; v.ob = o.b; v.oa = o.a;
    // The shader measures glyph distances in baked pixels, so an outline of 2 at k = 0.5 becomes
    // 4. The cap keeps it within the padding.
    v.outline = std::min(text.outlineWidth / k, static_cast<float>(FontAtlas::Padding) - 0.5f);
    SetClip(&v.clipX0, item);
    v.kind = 1;
    v.pixelsPerUnit = k * (axis.x + axis.y) * 0.5f;  // screen pixels per baked pixel

    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = text.horizontal == ui::TextAlign::Start ? r.x
                  : text.horizontal == ui::TextAlign::End ? r.x + r.width - line.width
                                                          : r.x + (r.width - line.width) * 0.5f;
        // Centre the font's ascent/descent box in the line, so single lines sit in the middle.
        float baseline = top - lineHeight * static_cast<float>(li) - (lineHeight - font.LineHeight(bold) * k) * 0.5f -
                         font.Ascent(bold) * k;
        for (size_t i = line.begin; i < line.end; ++i) {
            const FontAtlas::Glyph& g = font.Get(cps[i], bold);
            // An empty glyph emits no quad but still moves the pen below.
            if (!g.empty) {
                // Glyph offsets grow downward from the baseline while local y grows upward, hence
                // the subtraction; the uv corners follow the same order.
                Vector2 local[4] = {{x + g.x0 * k, baseline - g.y1 * k},
                                    {x + g.x1 * k, baseline - g.y1 * k},
                                    {x + g.x1 * k, baseline - g.y0 * k},
                                    {x + g.x0 * k, baseline - g.y0 * k}};
                Vector2 uv[4] = {{g.u0, g.v1}, {g.u1, g.v1}, {g.u1, g.v0}, {g.u0, g.v0}};
                Vector2 corners[4];
                for (int q = 0; q < 4; ++q) corners[q] = m.Apply(local[q]);
                Quad(v, corners, uv);
            }
            x += g.advance * k;
            if (i + 1 < line.end) x += font.Kerning(cps[i], cps[i + 1], bold) * k;
        }
    }
}

// Items whose graphic is none of the four handled types are skipped, as are model views when no
// callback is set. The quad count starts again here, not in Flush, so it covers the whole call.
void UiRenderer::Draw(const ui::WidgetList& list, Vector2 screenSize, size_t first) {
    vertices.clear();
    indices.clear();
    quads = 0;
    const auto& items = list.Items();
    for (size_t i = first; i < items.size(); ++i) {
        const ui::WidgetDraw& item = items[i];
        if (auto* image = dynamic_cast<const ui::Image*>(item.graphic)) {
            AddImage(item, *image);
        } else if (auto* text = dynamic_cast<const ui::Text*>(item.graphic)) {
            AddText(item, *text);
        } else if (auto* triangle = dynamic_cast<const ui::Triangle*>(item.graphic)) {
            AddTriangle(item, *triangle);
        } else if (auto* view = dynamic_cast<const ui::ModelView*>(item.graphic); view && drawModelView) {
            // Whatever is batched so far must reach the screen before the model, or it would end
            // up on top of it.
            Flush(screenSize);
            drawModelView(item, *view);
        }
    }
    Flush(screenSize);
}

// Sets all the state it relies on each time, because the model callback may have changed it
// between two batches. An empty batch costs nothing.
void UiRenderer::Flush(Vector2 screenSize) {
    if (indices.empty()) return;
    glUseProgram(program);
    glBindVertexArray(vao);
    glUniform2f(uScreen, screenSize.x, screenSize.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font.Texture());
    glUniform1i(uAtlas, 0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    // List order alone decides what covers what, so depth is neither tested nor written.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour uses plain alpha blending, while alpha accumulates coverage: 0.5 over 0.5 gives 0.75,
    // and an opaque target stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    // Blending and depth writes are put back, but the depth test stays off, so later 3D drawing
    // has to enable it.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    // Indices are counted from the start of the vertex array, so both must be emptied together.
    vertices.clear();
    indices.clear();
}

}  // namespace platform::sdl
