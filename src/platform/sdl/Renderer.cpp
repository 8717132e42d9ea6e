#include "platform/sdl/Renderer.h"

#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>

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

bool Renderer::Init(const Settings& settings, std::string& error) {
    samples = settings.samples;
    if (samples > 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        samples = std::min(samples, static_cast<int>(most));
    }
    if (!sceneRenderer.Init(error)) return false;
    if (!uiRenderer.Init(settings.fontRegular, settings.fontBold, error)) return false;
    return true;
}

void Renderer::Shutdown() {
    sceneRenderer.Shutdown();
    uiRenderer.Shutdown();
    GLuint fbs[] = {msFramebuffer, framebuffer};
    glDeleteFramebuffers(2, fbs);
    GLuint rbs[] = {msColor, msDepth, color, depth};
    glDeleteRenderbuffers(4, rbs);
    msFramebuffer = framebuffer = msColor = msDepth = color = depth = 0;
}

void Renderer::EnsureTargets(int width, int height) {
    if (width == targetWidth && height == targetHeight && framebuffer) return;
    GLuint fbs[] = {msFramebuffer, framebuffer};
    glDeleteFramebuffers(2, fbs);
    GLuint rbs[] = {msColor, msDepth, color, depth};
    glDeleteRenderbuffers(4, rbs);
    msFramebuffer = msColor = msDepth = 0;
    targetWidth = width;
    targetHeight = height;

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
    if (!make(framebuffer, color, depth, 0)) Log::Error("Renderer: the frame target is incomplete");
    if (samples > 0 && !make(msFramebuffer, msColor, msDepth, samples)) {
        Log::Warning("Renderer: no multisampling ({} samples refused)", samples);
        glDeleteFramebuffers(1, &msFramebuffer);
        msFramebuffer = 0;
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
        // No camera yet: look down at the hero from behind, as the map camera does.
        Vector3 target;
        if (Node* hero = FindTagged(scene.Root(), "Player")) target = hero->Position();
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

    glBindFramebuffer(GL_FRAMEBUFFER, msFramebuffer ? msFramebuffer : framebuffer);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // A lighter band towards the horizon gives the flat sky some depth.
    Color horizon{view.background.r + (1 - view.background.r) * 0.45f,
                  view.background.g + (1 - view.background.g) * 0.45f,
                  view.background.b + (1 - view.background.b) * 0.45f, 1};
    uiRenderer.DrawBackground(size, view.background, horizon);
    sceneRenderer.Draw(scene, view);

    View projectorView = view;
    widgets.Build(scene, size, [projectorView](Vector3 world, Vector2& screen, float& distance) {
        return projectorView.Project(world, screen, distance);
    });
    uiRenderer.Draw(widgets, size);

    if (msFramebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<uint8_t> Renderer::ReadPixels(int& width, int& height) {
    width = targetWidth;
    height = targetHeight;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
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
