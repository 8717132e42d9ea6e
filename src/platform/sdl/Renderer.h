#pragma once

#include "platform/sdl/FillRenderer.h"
#include "platform/sdl/Gl.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/UiRenderer.h"
#include "platform/sdl/View.h"
#include "platform/ui/WidgetList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Scene;
}
namespace platform::ui {
class ModelView;
}

namespace platform::sdl {

// One drawn frame: the 3D world through the scene's camera (the active one with
// the highest depth, or a follow view over the "Player" node while the scene has
// none) with the sky filled in behind its solid pieces, world-space widgets at
// their nodes, then the screen widgets. Without multisampling it draws straight
// into the window; with it, into its own target, resolved and then shown.
class Renderer {
public:
    struct Settings {
        std::string fontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        std::string fontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        int samples = 4;  // multisampling; 0 for none
    };

    // What needs no GL (the fonts, whose glyphs are then baked on workers), for a
    // program to start before it opens its window; Init does it when nobody did.
    bool Prepare(const Settings& settings, std::string& error);
    bool Init(const Settings& settings, std::string& error);
    void Shutdown();

    // Draws the scene for the window's drawable of `size` pixels into its back
    // buffer (the caller swaps).
    void Render(Scene& scene, Vector2 size);
    // The last frame as RGBA rows, top row first; before the window is swapped.
    std::vector<uint8_t> ReadPixels(int& width, int& height);

    // Called at the end of each frame with the plain-fill layer over everything
    // (a graph, a debug overlay); what it adds is drawn, blended, on top.
    std::function<void(FillRenderer& over, Vector2 size)> overlay;

    const View& LastView() const { return view; }
    const SceneRenderer::Stats& SceneStats() const { return sceneRenderer.LastStats(); }
    int UiQuads() const { return uiRenderer.LastQuadCount(); }
    static View ChooseView(Scene& scene, Vector2 size);

private:
    void EnsureTargets(int width, int height);
    void DropTargets();
    void DrawWorld(Scene& scene, Vector2 size);
    void DrawModelView(const ui::WidgetDraw& item, const ui::ModelView& view);

    SceneRenderer sceneRenderer;
    FillRenderer fillRenderer;
    UiRenderer uiRenderer;
    ui::WidgetList widgets;
    View view;
    int samples = 4;
    int targetWidth = 0, targetHeight = 0;
    long framesRendered = 0;
    bool worldDrawn = false;  // since Init
    GLuint msFramebuffer = 0, msColor = 0, msDepth = 0;
    GLuint framebuffer = 0, color = 0, depth = 0;
};

}  // namespace platform::sdl
