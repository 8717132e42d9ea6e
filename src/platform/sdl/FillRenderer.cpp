/*
 * Collects coloured rectangles as triangles in a CPU-side list and draws them all in one call.
 * Init must succeed before Flush, and both it and Shutdown need a current GL context. Gradient
 * only appends to the list; Flush uploads it, draws it behind or over the scene, and empties it
 * for the next batch.
 */
#include "platform/sdl/FillRenderer.h"

#include <cstddef>

namespace platform::sdl {

namespace {

// Positions are pixels with the origin at the top left and y growing downwards. On an 800 x 600
// screen, (400, 150) becomes (0, 0.5) in clip space.
const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
uniform vec2 uScreen;
uniform float uDepth;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, uDepth, 1.0);
}
)";

const char* FragmentSource = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

}  // namespace

bool FillRenderer::Init(std::string& error) {
    program = BuildProgram(VertexSource, FragmentSource, error);
    if (!program) return false;
    uScreen = glGetUniformLocation(program, "uScreen");
    uDepth = glGetUniformLocation(program, "uDepth");
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    return true;
}

void FillRenderer::Shutdown() {
    if (program) glDeleteProgram(program);
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    program = vao = vbo = 0;
    vertices.clear();
}

// A rectangle with no area adds nothing. The two triangles share the diagonal from top left to
// bottom right, and the GPU blends the colours between the top and bottom edges.
void FillRenderer::Gradient(float x, float y, float width, float height, Color top, Color bottom) {
    if (width <= 0 || height <= 0) return;
    const Vertex a{x, y, top.r, top.g, top.b, top.a}, b{x + width, y, top.r, top.g, top.b, top.a};
    const Vertex c{x + width, y + height, bottom.r, bottom.g, bottom.b, bottom.a};
    const Vertex d{x, y + height, bottom.r, bottom.g, bottom.b, bottom.a};
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void FillRenderer::Flush(Vector2 screenSize, Layer layer) {
    if (vertices.empty()) return;
    glUseProgram(program);
    glBindVertexArray(vao);
    glUniform2f(uScreen, screenSize.x, screenSize.y);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (layer == Layer::Behind) {
        // Depth 1 is the far plane, so with GL_LEQUAL the fill shows only where nothing nearer has
        // been drawn.
        glUniform1f(uDepth, 1.0f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
    } else {
        glUniform1f(uDepth, 0.0f);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    // Blending and depth testing are left off and depth writes on; face culling also stays off, so
    // later drawing that needs it must enable it.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    vertices.clear();
}

}  // namespace platform::sdl
