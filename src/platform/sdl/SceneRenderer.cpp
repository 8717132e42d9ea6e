#include "platform/sdl/SceneRenderer.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstddef>

namespace platform::sdl {

namespace {

const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 iColumn0;
layout(location = 2) in vec4 iColumn1;
layout(location = 3) in vec4 iColumn2;
layout(location = 4) in vec4 iColumn3;
layout(location = 5) in vec4 iSize;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vLocal;
void main() {
    vec3 s = iSize.xyz;
    vec3 p;
    if (iSize.w > 0.5) {
        // Capsule: round caps of the thinner width, the rest is the straight part.
        float cap = min(min(s.x, s.z), s.y);
        float straight = max(0.0, s.y - cap) * 0.5;
        p = vec3(aPosition.x * s.x, aPosition.y * cap + aPosition.w * straight, aPosition.z * s.z);
    } else {
        p = aPosition.xyz * s;
    }
    vec4 world = mat4(iColumn0, iColumn1, iColumn2, iColumn3) * vec4(p, 1.0);
    vWorld = world.xyz;
    vColor = iColor;
    vLocal = aPosition.xz;
    gl_Position = uViewProjection * world;
}
)";

const char* FragmentSource = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec4 vColor;
in vec2 vLocal;
uniform vec3 uCamera;
uniform vec3 uLight;
uniform vec2 uFog;
uniform vec3 uFogColor;
uniform int uMode;
out vec4 outColor;
void main() {
    if (uMode == 1) {
        // Blob shadow: a soft dark disc.
        float d = length(vLocal) * 2.0;
        float a = (1.0 - smoothstep(0.45, 1.0, d)) * vColor.a;
        if (a <= 0.0) discard;
        outColor = vec4(vColor.rgb, a);
        return;
    }
    // Facet normals from the screen derivatives: flat shading without normals in
    // the meshes, right under any scale.
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toCamera = uCamera - vWorld;
    if (dot(n, toCamera) < 0.0) n = -n;
    float sun = max(dot(n, uLight), 0.0);
    vec3 ambient = mix(vec3(0.33, 0.31, 0.31), vec3(0.5, 0.54, 0.62), n.y * 0.5 + 0.5);
    vec3 lit = vColor.rgb * (ambient + vec3(0.7, 0.66, 0.58) * sun);
    float fog = clamp((length(toCamera) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    outColor = vec4(mix(lit, uFogColor, fog * fog), vColor.a);
}
)";

void Put(float* out, const Mat4& m) { std::copy(m.m, m.m + 16, out); }

bool IsSeeThrough(const Color& c) { return c.a < 0.995f; }

}  // namespace

bool SceneRenderer::Init(std::string& error) {
    program = BuildProgram(VertexSource, FragmentSource, error);
    if (!program) return false;
    uViewProjection = glGetUniformLocation(program, "uViewProjection");
    uCamera = glGetUniformLocation(program, "uCamera");
    uLight = glGetUniformLocation(program, "uLight");
    uFog = glGetUniformLocation(program, "uFog");
    uFogColor = glGetUniformLocation(program, "uFogColor");
    uMode = glGetUniformLocation(program, "uMode");

    PrimitiveMeshes meshes;
    glGenVertexArrays(1, &vao);
    glGenBuffers(static_cast<GLsizei>(meshBuffers.size()), meshBuffers.data());
    for (size_t i = 0; i < meshBuffers.size(); ++i) {
        const auto& v = meshes.vertices[i];
        glBindBuffer(GL_ARRAY_BUFFER, meshBuffers[i]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STATIC_DRAW);
        meshCounts[i] = static_cast<GLsizei>(v.size() / 4);
    }
    glGenBuffers(1, &instanceBuffer);
    return true;
}

void SceneRenderer::Shutdown() {
    if (program) glDeleteProgram(program);
    if (vao) glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(static_cast<GLsizei>(meshBuffers.size()), meshBuffers.data());
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    program = vao = instanceBuffer = 0;
}

void SceneRenderer::AddParts(Batch& solid, Batch& seeThrough, const Mat4& toWorld, const ModelParts& parts,
                             const Color& tint) {
    for (const ModelPart& part : parts) {
        Color c{part.color.r * tint.r, part.color.g * tint.g, part.color.b * tint.b, part.color.a * tint.a};
        if (c.a <= 0.0f) continue;
        Instance inst;
        Mat4 local = Mat4::Trs(part.position, Quaternion::Euler(part.rotation), {1, 1, 1});
        Put(inst.matrix, toWorld * local);
        inst.size[0] = part.size.x;
        inst.size[1] = part.size.y;
        inst.size[2] = part.size.z;
        inst.size[3] = part.shape == PrimitiveShape::Capsule ? 1.0f : 0.0f;
        inst.color[0] = c.r;
        inst.color[1] = c.g;
        inst.color[2] = c.b;
        inst.color[3] = c.a;
        (IsSeeThrough(c) ? seeThrough : solid)[static_cast<size_t>(part.shape)].push_back(inst);
    }
}

void SceneRenderer::DrawInset(const std::vector<InsetModel>& models, const Mat4& viewProjection, Vector3 eye) {
    for (auto* batch : {&insetOpaque, &insetTransparent})
        for (auto& list : *batch) list.clear();
    for (const InsetModel& m : models) {
        if (m.parts) AddParts(insetOpaque, insetTransparent, m.toWorld, *m.parts, m.tint);
    }
    glUseProgram(program);
    glBindVertexArray(vao);
    glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3f(uCamera, eye.x, eye.y, eye.z);
    glUniform3f(uLight, lightDirection.x, lightDirection.y, -lightDirection.z);  // lit from the viewer's side
    glUniform2f(uFog, 1e6f, 2e6f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawBatch(insetOpaque, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatch(insetTransparent, 0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void SceneRenderer::Collect(Scene& scene, const View& view) {
    for (auto* batch : {&opaque, &transparent, &shadows})
        for (auto& list : *batch) list.clear();

    std::vector<Model*> models;
    scene.Root().GetComponentsInChildren<Model>(models);
    const Quaternion toView = view.rotation.Inverse();
    const float tanY = std::tan(view.fieldOfView * 0.5f * 3.14159265f / 180.0f);
    const float tanX = tanY * (view.screenSize.y > 0 ? view.screenSize.x / view.screenSize.y : 1.0f);
    for (Model* model : models) {
        if (!model->IsActiveAndEnabled() || !model->visible || model->parts.empty()) continue;
        const Node& node = model->GetNode();
        Vector3 scale = node.LossyScale();
        Vector3 lo = model->BoundsMin(), hi = model->BoundsMax();
        {
            // Skip what the camera cannot see: a bounding sphere against the view's
            // pyramid (with the shadow's reach), so a big map costs what is on screen.
            float maxScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            float r = (hi - lo).Magnitude() * 0.5f * maxScale + 0.5f;
            Vector3 c = toView * (node.TransformPoint((lo + hi) * 0.5f) - view.eye);
            if (c.z + r < view.nearPlane || c.z - r > view.farPlane) continue;
            float depth = std::max(c.z, 0.0f) + r;
            if (std::abs(c.x) - r * 1.5f > depth * tanX || std::abs(c.y) - r * 1.5f > depth * tanY) continue;
        }
        ++stats.models;
        Mat4 toWorld = Mat4::Trs(node.Position(), node.Rotation(), scale);
        AddParts(opaque, transparent, toWorld, model->parts, model->tint);
        if (model->castShadow) {
            float radius = std::max((hi.x - lo.x) * std::abs(scale.x), (hi.z - lo.z) * std::abs(scale.z)) * 0.62f;
            // Ground, buildings and other big pieces would only darken themselves.
            if (radius > 0.0f && radius < 2.5f) {
                Instance inst;
                Vector3 at = node.Position() + Vector3{0, 0.03f, 0};
                Put(inst.matrix, Mat4::Translate(at));
                inst.size[0] = radius * 2.0f;
                inst.size[1] = 1.0f;
                inst.size[2] = radius * 2.0f;
                inst.size[3] = 0.0f;
                float strength = 0.3f * std::min(1.0f, model->tint.a);
                inst.color[0] = 0.05f;
                inst.color[1] = 0.08f;
                inst.color[2] = 0.12f;
                inst.color[3] = strength;
                shadows[static_cast<size_t>(PrimitiveShape::Plane)].push_back(inst);
            }
        }
    }

    std::vector<ParticleSystem*> systems;
    scene.Root().GetComponentsInChildren<ParticleSystem>(systems);
    Quaternion facing = view.rotation * Quaternion::Euler(90, 0, 0);
    for (ParticleSystem* fx : systems) {
        if (!fx->IsActiveAndEnabled() && fx->Particles().empty()) continue;
        bool cube = fx->look == ParticleSystem::Look::Cube;
        for (const Particle& p : fx->Particles()) {
            Color c = fx->ColorOf(p);
            if (c.a <= 0.01f) continue;
            float s = fx->SizeOf(p);
            Instance inst;
            Quaternion spin = cube ? Quaternion::AngleAxis(p.rotation, Vector3{1, 1, 0.3f})
                                   : facing * Quaternion::AngleAxis(p.rotation, Vector3::Up());
            Put(inst.matrix, Mat4::Trs(fx->WorldPosition(p), spin, {1, 1, 1}));
            inst.size[0] = s;
            inst.size[1] = cube ? s : 1.0f;
            inst.size[2] = s;
            inst.size[3] = 0.0f;
            inst.color[0] = c.r;
            inst.color[1] = c.g;
            inst.color[2] = c.b;
            inst.color[3] = c.a;
            auto shape = cube ? PrimitiveShape::Box : PrimitiveShape::Plane;
            (IsSeeThrough(c) ? transparent : opaque)[static_cast<size_t>(shape)].push_back(inst);
            ++stats.particles;
        }
    }

    // See-through pieces far to near, so nearer ones blend over farther ones.
    for (auto& list : transparent) {
        std::sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) {
            Vector3 pa{a.matrix[12], a.matrix[13], a.matrix[14]}, pb{b.matrix[12], b.matrix[13], b.matrix[14]};
            return (pa - view.eye).SqrMagnitude() > (pb - view.eye).SqrMagnitude();
        });
    }
}

void SceneRenderer::DrawBatch(const Batch& batch, int mode) {
    glUniform1i(uMode, mode);
    for (size_t shape = 0; shape < batch.size(); ++shape) {
        const auto& list = batch[shape];
        if (list.empty()) continue;
        glBindBuffer(GL_ARRAY_BUFFER, meshBuffers[shape]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribDivisor(0, 0);

        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(Instance)), list.data(),
                     GL_STREAM_DRAW);
        const GLsizei stride = sizeof(Instance);
        for (int c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(1 + c);
            glVertexAttribPointer(1 + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offsetof(Instance, matrix) + c * 4 * sizeof(float)));
            glVertexAttribDivisor(1 + c, 1);
        }
        glEnableVertexAttribArray(5);
        glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Instance, size)));
        glVertexAttribDivisor(5, 1);
        glEnableVertexAttribArray(6);
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Instance, color)));
        glVertexAttribDivisor(6, 1);

        glDrawArraysInstanced(GL_TRIANGLES, 0, meshCounts[shape], static_cast<GLsizei>(list.size()));
        stats.instances += static_cast<int>(list.size());
        ++stats.drawCalls;
    }
}

void SceneRenderer::Draw(Scene& scene, const View& view) {
    stats = {};
    Collect(scene, view);

    glUseProgram(program);
    glBindVertexArray(vao);
    glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, view.viewProjection.m);
    glUniform3f(uCamera, view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(uLight, lightDirection.x, lightDirection.y, lightDirection.z);
    glUniform2f(uFog, view.farPlane * 0.35f, view.farPlane);
    glUniform3f(uFogColor, view.background.r, view.background.g, view.background.b);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // planes and thin parts are seen from both sides
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawBatch(opaque, 0);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    DrawBatch(shadows, 1);
    glDisable(GL_POLYGON_OFFSET_FILL);
    DrawBatch(transparent, 0);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace platform::sdl
