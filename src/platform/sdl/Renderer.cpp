#include "platform/sdl/Renderer.h"

#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/Environment.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {
Node* FindTagged(Node& node, const std::string& tag) {
    if (!node.ActiveInHierarchy()) return nullptr;
    if (node.CompareTag(tag)) return &node;
    for (const auto& child : node.Children()) {
        if (Node* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}
}  // namespace

bool Renderer::Prepare(const Settings& settings, std::string& error) {
    return uiRenderer.LoadFont(settings.fontRegular, settings.fontBold, error);
}

bool Renderer::Init(const Settings& settings, std::string& error) {
    samples = settings.samples;
    if (samples > 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples = std::min(samples, static_cast<int>(most));
    }
    if (!sceneRenderer.Init(error)) return false;
    if (!fillRenderer.Init(error)) return false;
    if (!uiRenderer.Init(settings.fontRegular, settings.fontBold, error)) return false;
    uiRenderer.drawModelView = [this](const ui::WidgetDraw& item, const ui::ModelView& modelView) {
        DrawModelView(item, modelView);
    };
    return true;
}

void Renderer::Shutdown() {
    sceneRenderer.Shutdown();
    fillRenderer.Shutdown();
    uiRenderer.Shutdown();
    DropTargets();
    targetWidth = targetHeight = 0;
    framesRendered = 0;
    worldDrawn = false;
}

void Renderer::DropTargets() {
    GLuint fbs[] = {msFramebuffer, framebuffer};
    glDeleteFramebuffers(2, fbs);
    GLuint rbs[] = {msColor, msDepth, color, depth};
    glDeleteRenderbuffers(4, rbs);
    msFramebuffer = framebuffer = msColor = msDepth = color = depth = 0;
}

void Renderer::EnsureTargets(int width, int height) {
    if (width == targetWidth && height == targetHeight) return;
    targetWidth = width;
    targetHeight = height;
    // Without multisampling the frame is drawn straight into the window: a target
    // of our own would cost a full-screen copy a frame (and, on a software
    // rasteriser, compiling the copy's shaders before the first frame).
    if (samples <= 0) return;
    DropTargets();

    auto make = [&](GLuint& fb, GLuint& c, GLuint& d, int n) {
        glGenFramebuffers(1, &fb);
        glBindFramebuffer(GL_FRAMEBUFFER, fb);
        glGenRenderbuffers(1, &c);
        glBindRenderbuffer(GL_RENDERBUFFER, c);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, c);
        glGenRenderbuffers(1, &d);
        glBindRenderbuffer(GL_RENDERBUFFER, d);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    // The samples are resolved into a plain target of the same format, then shown:
    // a resolve straight into the window would need the window's exact format.
    if (!make(framebuffer, color, depth, 0) || !make(msFramebuffer, msColor, msDepth, samples)) {
        Log::Warning("Renderer: no multisampling ({} samples refused); drawing straight into the window", samples);
        DropTargets();
        samples = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

View Renderer::ChooseView(Scene& scene, Vector2 size) {
    View v;
    v.screenSize = size;
    if (Camera* camera = ui::WidgetList::FindRenderCamera(scene)) {
        const Node& node = camera->GetNode();
        v.eye = node.Position();
        v.rotation = node.Rotation();
        v.fieldOfView = camera->fieldOfView;
        v.nearPlane = camera->nearPlane;
        v.farPlane = camera->farPlane;
        v.background = camera->background;
    } else {
        // No camera yet: look down from behind at the node tagged "Player" (the avatar).
        Vector3 target;
        if (Node* avatar = FindTagged(scene.Root(), "Player")) target = avatar->Position();
        v.eye = target + Vector3{0, 11.0f, -8.5f};
        v.rotation = Quaternion::LookRotation(target - v.eye);
    }
    v.Finish();
    return v;
}

void Renderer::Render(Scene& scene, Vector2 size) {
    int width = std::max(1, static_cast<int>(size.x)), height = std::max(1, static_cast<int>(size.y));
    EnsureTargets(width, height);
    view = ChooseView(scene, size);
    // A loaded world's own sky and sun win over the camera's plain background; one
    // look through the scene a frame serves both.
    auto* environment = scene.FindObjectOfType<Environment>();
    if (environment != nullptr) view.background = environment->sky;
    sceneRenderer.lightDirection =
        environment != nullptr ? environment->lightDirection.Normalized() : SceneRenderer::DefaultLight();

    glBindFramebuffer(GL_FRAMEBUFFER, msFramebuffer);  // 0: the window
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    View projectorView = view;
    widgets.Build(scene, size, [projectorView](Vector3 world, Vector2& screen, float& distance) {
        return projectorView.Project(world, screen, distance);
    });
    // Under an image over the whole screen (a loading screen, a full-screen menu)
    // neither the world nor the widgets before it are seen. The very first frame
    // leaves them out, so the window shows something sooner; the next covered one
    // still draws the world once, so that its shaders are ready (a software
    // rasteriser compiles them on first use) before the cover goes.
    const std::optional<size_t> cover = widgets.Cover();
    const bool worldHidden = cover && (worldDrawn || framesRendered == 0);
    ++framesRendered;
    if (!worldHidden) {
        DrawWorld(scene, size);
        worldDrawn = true;
    }
    uiRenderer.Draw(widgets, size, cover && worldHidden ? *cover : 0);
    if (overlay) {
        overlay(fillRenderer, size);
        fillRenderer.Flush(size, FillRenderer::Layer::Over);
    }

    if (msFramebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawWorld(Scene& scene, Vector2 size) {
    sceneRenderer.DrawSolid(scene, view);
    // The sky goes behind the solid world, so only the pixels it shows in cost
    // anything; see-through pieces blend over it. A lighter band towards the
    // horizon gives the flat sky some depth.
    Color horizon{view.background.r + (1 - view.background.r) * 0.45f,
                  view.background.g + (1 - view.background.g) * 0.45f,
                  view.background.b + (1 - view.background.b) * 0.45f, 1};
    fillRenderer.Gradient(0, 0, size.x, size.y, view.background, horizon);
    fillRenderer.Flush(size, FillRenderer::Layer::Behind);
    sceneRenderer.DrawSeeThrough();
}

void Renderer::DrawModelView(const ui::WidgetDraw& item, const ui::ModelView& modelView) {
    ui::Rect box = item.rect->ScreenRect();
    if (item.clipped) {
        float x0 = std::max(box.x, item.clip.x), y0 = std::max(box.y, item.clip.y);
        float x1 = std::min(box.x + box.width, item.clip.x + item.clip.width);
        float y1 = std::min(box.y + box.height, item.clip.y + item.clip.height);
        if (x1 <= x0 || y1 <= y0) return;
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    const ui::Rect full = item.rect->ScreenRect();
    if (full.width < 1 || full.height < 1) return;
    Color tint{modelView.color.r, modelView.color.g, modelView.color.b, modelView.color.a * item.alpha};
    if (tint.a <= 0.0f) return;

    // What to draw, in the model's own space.
    std::vector<SceneRenderer::InsetModel> models;
    if (Node* source = modelView.source.Get()) {
        std::vector<Model*> found;
        source->GetComponentsInChildren<Model>(found);
        Quaternion inverse = source->Rotation().Inverse();
        Vector3 sourceScale = source->LossyScale();
        for (Model* m : found) {
            if (!m->visible) continue;
            const Node& n = m->GetNode();
            Vector3 s = n.LossyScale();
            Vector3 relative{sourceScale.x != 0 ? s.x / sourceScale.x : 1, sourceScale.y != 0 ? s.y / sourceScale.y : 1,
                             sourceScale.z != 0 ? s.z / sourceScale.z : 1};
            models.push_back({Mat4::Trs(source->InverseTransformPoint(n.Position()), inverse * n.Rotation(), relative),
                              &m->parts, m->tint});
        }
    } else {
        models.push_back({Mat4{}, &modelView.parts, Color{1, 1, 1, 1}});
    }
    // A bounding sphere of every part, to fit the rectangle.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const auto& m : models) {
        for (const ModelPart& p : *m.parts) {
            const float* a = m.toWorld.m;
            Vector3 c{a[0] * p.position.x + a[4] * p.position.y + a[8] * p.position.z + a[12],
                      a[1] * p.position.x + a[5] * p.position.y + a[9] * p.position.z + a[13],
                      a[2] * p.position.x + a[6] * p.position.y + a[10] * p.position.z + a[14]};
            float r = std::max({p.size.x, p.size.y, p.size.z}) * 0.5f;
            lo = {std::min(lo.x, c.x - r), std::min(lo.y, c.y - r), std::min(lo.z, c.z - r)};
            hi = {std::max(hi.x, c.x + r), std::max(hi.y, c.y + r), std::max(hi.z, c.z + r)};
        }
    }
    if (lo.x > hi.x) return;
    Vector3 centre = (lo + hi) * 0.5f;
    float radius = std::max(0.05f, (hi - lo).Magnitude() * 0.5f * 0.8f);  // boxes overstate a sphere's reach
    Mat4 place = Mat4::Rotate(Quaternion::Euler(modelView.rotation)) * Mat4::Translate(modelView.offset - centre);
    for (auto& m : models) {
        m.toWorld = place * m.toWorld;
        m.tint = {m.tint.r * tint.r, m.tint.g * tint.g, m.tint.b * tint.b, m.tint.a * tint.a};
    }

    View inset;
    inset.screenSize = {full.width, full.height};
    inset.fieldOfView = 30.0f;
    float aspect = full.width / full.height;
    float half = std::atan(std::tan(inset.fieldOfView * 0.5f * Mathf::Deg2Rad) * std::min(1.0f, aspect));
    float distance = radius / std::sin(half) / std::max(0.05f, modelView.zoom);
    inset.eye = {0, 0, distance};
    inset.rotation = Quaternion::LookRotation({0, 0, -1});
    inset.nearPlane = std::max(0.01f, distance - radius * 4.0f);
    inset.farPlane = distance + radius * 4.0f;
    inset.Finish();

    // GL counts rows from the bottom.
    const int x = static_cast<int>(std::floor(full.x)), y = targetHeight - static_cast<int>(std::ceil(full.y + full.height));
    const int sx = static_cast<int>(std::floor(box.x)), sy = targetHeight - static_cast<int>(std::ceil(box.y + box.height));
    glViewport(x, y, static_cast<int>(std::ceil(full.width)), static_cast<int>(std::ceil(full.height)));
    glEnable(GL_SCISSOR_TEST);
    glScissor(sx, sy, static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height)));
    glClear(GL_DEPTH_BUFFER_BIT);
    sceneRenderer.DrawInset(models, inset);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, targetWidth, targetHeight);
}

std::vector<uint8_t> Renderer::ReadPixels(int& width, int& height) {
    width = targetWidth;
    height = targetHeight;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // The resolved target, or the window's back buffer (before it is swapped).
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run bottom up; images top down.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> line(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + row * static_cast<size_t>(y);
        uint8_t* b = pixels.data() + row * static_cast<size_t>(height - 1 - y);
        std::copy(a, a + row, line.data());
        std::copy(b, b + row, a);
        std::copy(line.data(), line.data() + row, b);
    }
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

}  // namespace platform::sdl
