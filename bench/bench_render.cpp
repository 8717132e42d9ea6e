// Render and simulation cost per frame at 540x960, drawn through an offscreen
// target in a hidden window:
// - BM_BattleFrame: the real game in a fight held steady (blows do no harm), with
//   p50 / p99 / max of the simulation, the drawing and the two together (ms);
// - BM_EmptyScene: a scene with nothing in it beside a bare GL clear and blit of
//   the same target, timed in turns in the same loop, and their ratio;
// - BM_BareClearBlit: that reference alone;
// - a busy made-up scene (about 200 models of every primitive, 40 overhead
//   displays, particles, a screen of widgets) and Map1 after a first start.
// The drawing waits for the GPU (glFinish), so a software rasteriser counts too.
// Multisampling follows the desktop game: none on a software rasteriser (set
// BENCH_SAMPLES=N to choose). Needs a display (run it under xvfb-run); without
// one it says so and skips.
//
//   xvfb-run -a -s "-screen 0 540x960x24" build/bench/bench_render
//   xvfb-run -a ... build/bench/bench_render --benchmark_filter='Battle|Empty|Bare' --benchmark_repetitions=5
//   xvfb-run -a ... build/bench/bench_render --shot busy.png   (also writes the frame)
//   xvfb-run -a ... build/bench/bench_render --battle-shot battle.png   (the battle's frame)
//   xvfb-run -a ... build/bench/bench_render --graph-shot graph.png     (with the F3 frame-time graph)
#include "battle/BattleArea.h"
#include "battle/MonsterControl.h"
#include "battle/PlayerCombat.h"
#include "core/GameController.h"
#include "game/Game.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/FillRenderer.h"
#include "platform/sdl/FrameGraph.h"
#include "platform/sdl/Gl.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/Screenshot.h"
#include "platform/sdl/Window.h"
#include "platform/time/FrameStats.h"
#include "platform/time/FrameTimes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerController.h"
#include "world/LandControl.h"
#include "world/MapController.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <unistd.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Walks in a slow circle and bobs, the way idle wild monsters look busy.
class Wander : public Behaviour {
public:
    // The circle is laid around this fixed point and each position is worked out afresh from it,
    // so rounding errors don't build up and the creature can't drift away from its group.
    Vector3 centre;
    // The phase is in radians and the speed in radians a second: at 0.6 a full circle takes 2π /
    // 0.6, about 10.5 seconds.
    float phase = 0, radius = 1, speed = 0.6f;
    ui::Image* bar = nullptr;
    void Update(float dt) override {
        phase += dt * speed;
        // The absolute sine of four times the phase has eight humps in a circle, so the creature
        // makes eight hops of up to 0.15 and doesn't sink below its centre's height.
        Vector3 p = centre + Vector3{std::cos(phase) * radius, std::abs(std::sin(phase * 4)) * 0.15f, std::sin(phase) * radius};
        GetNode().SetPosition(p);
        // 57.3 is degrees per radian. The yaw runs at the same rate as the phase, so one lap is
        // exactly one full turn.
        GetNode().SetRotation(Quaternion::Euler(0, -phase * 57.3f, 0));
        // Creatures without an overhead display leave the bar null. For the others the fill swings
        // between 0 and 1, so the world canvases have something that changes from frame to frame.
        if (bar) bar->SetFillAmount(0.5f + 0.5f * std::sin(phase * 0.7f));
    }
};

// Takes hue, saturation and value, each in 0..1; the hue isn't wrapped. With (0.55, 0.55, 0.95)
// the raw channels are -0.7, 0.7 and 1.3, clamped to 0, 0.7 and 1, and the result is about (0.43,
// 0.79, 0.95), a light blue.
Color Hsv(float h, float s, float v) {
    float r = std::abs(h * 6 - 3) - 1, g = 2 - std::abs(h * 6 - 2), b = 2 - std::abs(h * 6 - 4);
    auto c = [](float x) { return x < 0 ? 0.0f : (x > 1 ? 1.0f : x); };
    // Saturation pulls each channel away from white towards the pure hue, then value scales the
    // result. A saturation of 0 therefore gives a grey of brightness v.
    return {((c(r) - 1) * s + 1) * v, ((c(g) - 1) * s + 1) * v, ((c(b) - 1) * s + 1) * v, 1};
}

// Builds one of three body kinds around the origin. The colour is drawn from the generator before
// the kind, so with a fixed seed the same sequence of calls gives the same creatures; another draw
// in here would change every creature after it.
ModelParts Creature(Random& random) {
    Color body = Hsv(random.Value(), 0.55f, 0.9f), belly = Color{0.96f, 0.93f, 0.82f, 1},
          dark = Color{0.15f, 0.15f, 0.2f, 1};
    ModelParts parts;
    switch (random.Range(0, 3)) {
    case 0:  // a round critter with ears
        // The main body must be the first part in each case, because the eye placement below tells
        // the kinds apart by the shape of parts[0].
        parts.push_back({PrimitiveShape::Sphere, {0, 0.45f, 0}, {}, {0.8f, 0.75f, 0.8f}, body});
        parts.push_back({PrimitiveShape::Sphere, {0, 0.4f, 0.22f}, {}, {0.5f, 0.45f, 0.4f}, belly});
        parts.push_back({PrimitiveShape::Cone, {0.22f, 0.9f, 0}, {0, 0, -20}, {0.2f, 0.35f, 0.12f}, body});
        parts.push_back({PrimitiveShape::Cone, {-0.22f, 0.9f, 0}, {0, 0, 20}, {0.2f, 0.35f, 0.12f}, body});
        break;
    case 1:  // a capsule-bodied walker
        parts.push_back({PrimitiveShape::Capsule, {0, 0.45f, 0}, {90, 0, 0}, {0.45f, 0.9f, 0.45f}, body});
        parts.push_back({PrimitiveShape::Sphere, {0, 0.7f, 0.45f}, {}, {0.45f, 0.42f, 0.42f}, body});
        for (float x : {-0.15f, 0.15f})
            for (float z : {-0.25f, 0.25f})
                parts.push_back({PrimitiveShape::Cylinder, {x, 0.12f, z}, {}, {0.12f, 0.25f, 0.12f}, body});
        parts.push_back({PrimitiveShape::Torus, {0, 0.95f, 0.45f}, {90, 0, 0}, {0.4f, 0.4f, 0.08f}, Color::Rgb(0xffd54a)});
        break;
    default:  // a blocky golem
        parts.push_back({PrimitiveShape::Box, {0, 0.5f, 0}, {}, {0.7f, 0.6f, 0.5f}, body});
        parts.push_back({PrimitiveShape::Box, {0, 0.95f, 0.05f}, {0, 0, 0}, {0.45f, 0.35f, 0.4f}, body});
        parts.push_back({PrimitiveShape::Box, {0.45f, 0.5f, 0}, {0, 0, 15}, {0.18f, 0.5f, 0.18f}, belly});
        parts.push_back({PrimitiveShape::Box, {-0.45f, 0.5f, 0}, {0, 0, -15}, {0.18f, 0.5f, 0.18f}, belly});
        break;
    }
    // Eyes.
    float eyeY = parts[0].shape == PrimitiveShape::Capsule ? 0.75f : (parts[0].shape == PrimitiveShape::Box ? 1.0f : 0.6f);
    // The eyes sit at the front of whichever part carries the face. The golem's head, for one, is
    // centred at z 0.05 and is 0.4 deep, so its front is at 0.25 and the eyes go to 0.26; the
    // walker's head ends at 0.45 + 0.21 = 0.66.
    float eyeZ = parts[0].shape == PrimitiveShape::Capsule ? 0.66f : (parts[0].shape == PrimitiveShape::Box ? 0.26f : 0.36f);
    for (float x : {-0.11f, 0.11f}) parts.push_back({PrimitiveShape::Sphere, {x, eyeY, eyeZ}, {}, {0.1f, 0.12f, 0.06f}, dark});
    return parts;
}

// Makes a child node with its rectangle set up. On an axis where both anchors are equal the
// callers pass a real size; where the anchors differ the rectangle stretches with its parent and
// they pass zero or a negative amount as the inset. A size of -10 between anchors 0 and 1 leaves 5
// free on each side.
Node* Widget(Node* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 at,
             Vector2 size) {
    Node* n = parent->CreateChild(name);
    auto& r = n->AddComponent<ui::RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.pivot = pivot;
    r.sizeDelta = size;
    r.SetAnchoredPosition(at);
    return n;
}

// Adds the image and hands it back so that the caller can go on to set a fill method or amount. A
// radius of half the height gives rounded ends, as in the 150 x 30 border with 15, and a 46 x 46
// badge with 23 becomes a disc.
ui::Image& Fill(Node* n, Color c, float radius, float outline = 0, Color outlineColor = {0, 0, 0, 1}) {
    auto& img = n->AddComponent<ui::Image>();
    img.color = c;
    img.cornerRadius = radius;
    img.outlineWidth = outline;
    img.outlineColor = outlineColor;
    return img;
}

// The reference is returned for further changes, such as the alignment of the coin value. The
// outline width is the same for every label, whatever its font size.
ui::Text& Label(Node* n, std::string text, float size, Color c, bool bold = true) {
    auto& t = n->AddComponent<ui::Text>(std::move(text));
    t.fontSize = size;
    t.color = c;
    t.bold = bold;
    t.outlineWidth = 4;
    return t;
}

// The busy scene: a map-like ground with paths and trees, creatures in groups with
// overhead displays, effects, and a HUD.
struct BusyScene {
    Scene scene{7};
    Node* camera = nullptr;

    // Every random choice of the layout comes from this one generator with a fixed seed, in the
    // order of the code. Adding, removing or moving a draw changes all that follows it, and with
    // it the load that is being measured.
    BusyScene() {
        Random random(11);
        Node* world = scene.CreateNode("World");
        auto& ground = world->CreateChild("Ground")->AddComponent<Model>();
        // The ground and the gate are taken out of shadow casting; trees, hero and creatures keep
        // the component's default.
        ground.castShadow = false;
        // A box is placed by its centre, so this one has its top at 0. The path's top is at 0.02
        // and the water's at -0.4: the small lift keeps the path from sharing a plane with the
        // ground and flickering.
        ground.parts.push_back({PrimitiveShape::Box, {0, -0.5f, 10}, {}, {40, 1, 60}, Color::Rgb(0x7fcf5a)});
        ground.parts.push_back({PrimitiveShape::Box, {0, -0.48f, 10}, {}, {3, 1, 60}, Color::Rgb(0xe3c98f)});
        ground.parts.push_back({PrimitiveShape::Box, {0, -0.9f, 10}, {}, {90, 1, 120}, Color::Rgb(0x4aa3df)});
        ground.parts.push_back({PrimitiveShape::Plane, {-8, 0.02f, 4}, {}, {6, 1, 6}, Color::Rgb(0x5fb347)});
        // Trees and rocks around the edges.
        for (int i = 0; i < 40; ++i) {
            // Odd trees go to the positive x side and even ones to the negative, at least 8 units
            // out, which leaves the path in the middle clear.
            float side = i % 2 ? 1.0f : -1.0f;
            Node* tree = world->CreateChild("Tree");
            tree->SetPosition({side * random.Range(8.0f, 18.0f), 0, random.Range(-15.0f, 38.0f)});
            auto& m = tree->AddComponent<Model>();
            // One height drives the whole tree. The trunk is 0.7h tall and centred at 0.35h, so it
            // stands on the ground; with h = 2 it is 1.4 tall and the two cones are centred at 1.9
            // and 2.9.
            float h = random.Range(1.2f, 2.2f);
            m.parts.push_back({PrimitiveShape::Cylinder, {0, h * 0.35f, 0}, {}, {0.3f, h * 0.7f, 0.3f}, Color::Rgb(0x8a5a36)});
            // Every third tree is round with two parts and the rest are conifers with three: 14
            // and 26 of the 40, or 106 parts in all.
            if (i % 3 == 0) {
                m.parts.push_back({PrimitiveShape::Sphere, {0, h, 0}, {}, {1.6f, 1.4f, 1.6f}, Color::Rgb(0x3f9b3a)});
            } else {
                m.parts.push_back({PrimitiveShape::Cone, {0, h * 0.95f, 0}, {}, {1.5f, 1.6f, 1.5f}, Color::Rgb(0x2f8a45)});
                m.parts.push_back({PrimitiveShape::Cone, {0, h * 1.45f, 0}, {}, {1.1f, 1.2f, 1.1f}, Color::Rgb(0x37a14f)});
            }
        }
        // A gate with a coin price.
        Node* gate = world->CreateChild("Gate");
        gate->SetPosition({0, 0, 16});
        auto& gm = gate->AddComponent<Model>();
        gm.castShadow = false;
        gm.parts.push_back({PrimitiveShape::Box, {-2, 1.2f, 0}, {}, {0.6f, 2.4f, 0.6f}, Color::Rgb(0xb0a89a)});
        gm.parts.push_back({PrimitiveShape::Box, {2, 1.2f, 0}, {}, {0.6f, 2.4f, 0.6f}, Color::Rgb(0xb0a89a)});
        gm.parts.push_back({PrimitiveShape::Box, {0, 2.55f, 0}, {}, {5, 0.5f, 0.7f}, Color::Rgb(0xc94f3d)});
        gm.parts.push_back({PrimitiveShape::Cylinder, {0, 1.4f, 0}, {90, 0, 0}, {1.0f, 0.15f, 1.0f}, Color::Rgb(0xffcf3a)});

        // The hero and his pet in the middle.
        Node* hero = world->CreateChild("Hero");
        hero->SetTag("Player");
        hero->SetPosition({0, 0, 2});
        auto& hm = hero->AddComponent<Model>();
        hm.parts = {
            {PrimitiveShape::Capsule, {0, 0.55f, 0}, {}, {0.5f, 1.1f, 0.4f}, Color::Rgb(0x2f6fd6)},
            {PrimitiveShape::Sphere, {0, 1.3f, 0}, {}, {0.45f, 0.45f, 0.45f}, Color::Rgb(0xf2c9a0)},
            {PrimitiveShape::Cylinder, {0, 1.5f, 0}, {}, {0.5f, 0.12f, 0.5f}, Color::Rgb(0xd83b3b)},
            {PrimitiveShape::Box, {0, 0.7f, -0.28f}, {}, {0.4f, 0.5f, 0.2f}, Color::Rgb(0x8a5a36)},
        };

        // Creature groups with displays.
        Node* effects = world->CreateChild("Effects");
        // Counts the displays handed out. Every fourth creature gets one until there are 40, so
        // the last is at i = 156 and the creatures after that go without.
        int displays = 0;
        for (int i = 0; i < 190; ++i) {
            Node* c = world->CreateChild("Monster");
            auto& w = c->AddComponent<Wander>();
            int group = i % 10;
            // The group's parity picks the side and its integer half picks one of five rows, 8
            // units apart. For i = 47 the group is 7: the right side, row 3, and so z = -4 + 24 =
            // 20 before the random offset. Each of the ten groups gets 19 creatures.
            w.centre = {(group % 2 ? 4.5f : -4.5f) + random.Range(-2.0f, 2.0f), 0,
                        -4.0f + (group / 2) * 8.0f + random.Range(-2.0f, 2.0f)};
            // Different starting phases keep the creatures from circling and hopping in step.
            w.phase = random.Range(0.0f, 6.28f);
            w.radius = random.Range(0.3f, 1.4f);
            auto& m = c->AddComponent<Model>();
            m.parts = Creature(random);
            float s = random.Range(0.7f, 1.1f);
            c->SetLocalScale({s, s, s});
            if (displays < 40 && i % 4 == 0) {
                ++displays;
                Node* info = c->CreateChild("InfoMonsterUI");
                // The display is a child of the creature, so it follows the walk without code of
                // its own, and this height is in the creature's local units, before its scale.
                info->SetLocalPosition({0, 1.35f, 0});
                auto& canvas = info->AddComponent<ui::Canvas>(ui::CanvasMode::World);
                // The border starts at x 40 and is 150 wide, which fills the width of 190 exactly.
                // The 46 wide badge at the left overlaps it by 6.
                canvas.size = {190, 70};
                // The counter has already been raised, so it runs from 1 to 40 here and the rare
                // ones are 7, 14, 21, 28 and 35.
                bool rare = displays % 7 == 0;
                Node* border = Widget(info, "Border", {0, 0}, {0, 0}, {0, 0}, {40, 0}, {150, 30});
                Fill(border, Color{0.1f, 0.1f, 0.14f, 0.9f}, 15, 3, rare ? Color::Rgb(0xffc93a) : Color{1, 1, 1, 0.9f});
                Node* health = Widget(border, "Health", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-10, -10});
                auto& bar = Fill(health, rare ? Color::Rgb(0xff7a2a) : Color::Rgb(0x5ad14a), 10);
                bar.fillMethod = ui::FillMethod::Horizontal;
                // Gives the bar to the creature's own Wander, which changes it on each update. The
                // pointer doesn't own the image; both live in the same node subtree.
                w.bar = &bar;
                Node* badge = Widget(info, "Level", {0, 0}, {0, 0}, {0, 0}, {0, -8}, {46, 46});
                Fill(badge, Color::Rgb(0x2b59c3), 23, 3, Color{1, 1, 1, 1});
                Label(Widget(badge, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), std::to_string(1 + i % 30), 30,
                      Color{1, 1, 1, 1});
                // Twelve displays get a label: the five rare ones, and seven more at multiples of
                // five. Number 35 is both, and reads RARE.
                if (rare || displays % 5 == 0) {
                    Label(Widget(info, "Label", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 4}, {220, 40}),
                          rare ? "RARE" : "NEW", 32, rare ? Color::Rgb(0xffd23a) : Color::Rgb(0x7df0ff));
                }
            }
        }
        // Effects: smoke, sparks, a coin fountain, a level-up ring.
        struct Fx {
            // The rows of the table below are filled in by position, so a field added or moved
            // here must be matched in each row.
            Vector3 at;
            ParticleSystem::Shape shape;
            Color start, end;
            float gravity, speed, size;
            ParticleSystem::Look look;
        } fxs[] = {
            {{-4.5f, 0.3f, 4}, ParticleSystem::Shape::Hemisphere, Color{1, 1, 1, 0.8f}, Color{0.8f, 0.8f, 0.8f, 0}, -0.6f,
             0.8f, 0.5f, ParticleSystem::Look::Billboard},
            {{4.5f, 0.6f, 4}, ParticleSystem::Shape::Sphere, Color::Rgb(0xffef7a), Color::Rgb(0xff6a00, 0), 2, 3, 0.12f,
             ParticleSystem::Look::Cube},
            {{1.5f, 0.2f, 7}, ParticleSystem::Shape::Cone, Color::Rgb(0xffd23a), Color::Rgb(0xffb000), 9, 6, 0.18f,
             ParticleSystem::Look::Cube},
            {{-1.5f, 0.1f, 0}, ParticleSystem::Shape::Ring, Color::Rgb(0x9af7ff), Color::Rgb(0x4a7dff, 0), -1, 1.5f,
             0.14f, ParticleSystem::Look::Cube},
        };
        // One emitter is made for each row, all with the same radius and emission rate, so that
        // they differ by shape, colours, gravity, speed, size and look.
        for (const Fx& f : fxs) {
            Node* n = effects->CreateChild("Fx");
            n->SetPosition(f.at);
            auto& p = n->AddComponent<ParticleSystem>();
            p.shape = f.shape;
            p.shapeRadius = 0.6f;
            p.colorOverLife = {f.start, f.end};
            p.gravity = f.gravity;
            // The table gives the upper end of the range. The row with speed 6 and size 0.18
            // starts its particles at 3.6 to 6 and at 0.126 to 0.18.
            p.startSpeed = {f.speed * 0.6f, f.speed};
            p.startSize = {f.size * 0.7f, f.size};
            p.look = f.look;
            p.rateOverTime = 40;
        }

        // The camera, behind and above the hero.
        camera = world->CreateChild("Camera");
        auto& cam = camera->AddComponent<Camera>();
        cam.fieldOfView = 42;
        // From here to the point it looks at is 12 down and 13 forward, a view tilted about 43
        // degrees, with the hero at z 2 just before the middle of it.
        camera->SetPosition({0, 12, -9});
        camera->LookAt({0, 0, 4});

        // A HUD: coins at the top, buttons at the sides, a radial cooldown, the joystick.
        Node* hud = scene.CreateNode("Canvas");
        // No mode is passed here, unlike the overhead displays, which ask for a world canvas.
        hud->AddComponent<ui::Canvas>();
        Node* coins = Widget(hud, "Coins", {0, 1}, {0, 1}, {0, 1}, {40, -60}, {330, 90});
        Fill(coins, Color{0.08f, 0.1f, 0.2f, 0.7f}, 45, 4, Color::Rgb(0xffd23a));
        Node* coin = Widget(coins, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {70, 70});
        Fill(coin, Color::Rgb(0xffd23a), 35, 5, Color::Rgb(0xd99a00));
        // The text is 100 narrower than the 330 wide panel and moved 45 to the right, so it runs
        // from 95 to 325 and clears the icon, which ends at 80.
        Label(Widget(coins, "Value", {0, 0}, {1, 1}, {0.5f, 0.5f}, {45, 0}, {-100, 0}), "12 450", 50, Color{1, 1, 1, 1})
            .horizontal = ui::TextAlign::Start;
        const char* names[] = {"Team", "Eggs", "Map"};
        for (int i = 0; i < 3; ++i) {
            // The buttons hang from the top right corner at -60, -230 and -400. Each is 150 tall,
            // which leaves 20 between them.
            Node* b = Widget(hud, names[i], {1, 1}, {1, 1}, {1, 1}, {-40, -60 - i * 170.0f}, {150, 150});
            Fill(b, Hsv(0.55f + i * 0.12f, 0.55f, 0.95f), 36, 5, Color{1, 1, 1, 1});
            b->AddComponent<ui::Button>();
            Label(Widget(b, "Text", {0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {0, 50}), names[i], 36, Color{1, 1, 1, 1});
        }
        Node* clock = Widget(hud, "Cooldown", {0, 1}, {0, 1}, {0, 1}, {40, -200}, {140, 140});
        Fill(clock, Color{0, 0, 0, 0.45f}, 70);
        // The inset of 16 makes this 124 across, so a corner radius of 62 gives a disc inside the
        // 140 wide one. The radial fill then shows a part of that disc.
        auto& sweep = Fill(Widget(clock, "Sweep", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-16, -16}), Color::Rgb(0x7df0ff), 62);
        sweep.fillMethod = ui::FillMethod::Radial360;
        sweep.fillOrigin = 2;
        sweep.SetFillAmount(0.65f);
        Label(Widget(clock, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "0:42", 38, Color{1, 1, 1, 1});
        // Squad portraits: the creatures themselves, drawn in their boxes.
        for (int i = 0; i < 3; ++i) {
            Node* box = Widget(hud, "Squad", {0, 0}, {0, 0}, {0, 0}, {40 + i * 190.0f, 150}, {170, 170});
            Fill(box, Color{1, 1, 1, 0.85f}, 28, 5, i == 1 ? Color::Rgb(0xffc93a) : Color::Rgb(0x2b59c3));
            auto& view = Widget(box, "Portrait", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {-20, -30})
                             ->AddComponent<ui::ModelView>();
            // The portraits go on drawing from the same generator after the 190 creatures, so they
            // are new bodies and not copies of ones in the world.
            view.parts = Creature(random);
            // The third portrait turns while the other two stand still.
            view.spinSpeed = i == 2 ? 40.0f : 0.0f;
            auto& hp = Fill(Widget(box, "Health", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-30, 16}), Color::Rgb(0x5ad14a), 8);
            hp.fillMethod = ui::FillMethod::Horizontal;
            // The three health bars stand at 1.0, 0.7 and 0.4.
            hp.SetFillAmount(1.0f - i * 0.3f);
        }
        // The stick's area covers the full width and the lower 55 percent of the canvas, and
        // overlaps the portraits and the banner.
        Node* stick = Widget(hud, "JoyStick", {0, 0}, {1, 0.55f}, {0.5f, 0.5f}, {}, {0, 0});
        stick->AddComponent<ui::Joystick>();
        Node* banner = Widget(hud, "Banner", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 110});
        Fill(banner, Color{0.1f, 0.1f, 0.1f, 0.85f}, 0);
        // The middle dot is spelled as its two UTF-8 bytes, which keeps the source in plain ASCII.
        Label(Widget(banner, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}), "Ad banner \xC2\xB7 Tamerlands", 34,
              Color{0.85f, 0.85f, 0.85f, 1}, false);
    }

    // Runs one frame of the scene by hand, in a fixed order, since no Game drives it here. Starts
    // come before updates so that new components are started first, late updates follow the moves,
    // and destroyed nodes go last, when nothing in this frame will visit them again.
    void Simulate(float dt) {
        // The clock turns the real time into the scene's step. The phases below that take a time
        // use this step and not dt.
        float step = scene.GetClock().Advance(dt);
        scene.RunStarts();
        // Count is the end marker of the enum, so the groups run in the order in which they are
        // declared.
        for (int g = 0; g < static_cast<int>(UpdateGroup::Count); ++g) scene.Update(static_cast<UpdateGroup>(g), step);
        scene.ResumeRoutines();
        scene.TickTweens(step);
        scene.LateUpdate(step);
        scene.TickPools();
        scene.FlushDestroyed();
    }
};

// Holds SDL, the window and the renderer for the whole run. A constructor step that fails leaves
// ok false and the reason in error, and main reads both before it uses anything else.
struct Display {
    sdl::Window window;
    sdl::Renderer renderer;
    bool ok = false;
    int samples = 0;
    std::string error, describe;
    Display() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return;
        }
        sdl::Window::Settings ws;
        ws.hidden = true;
        // With vsync on, waiting for the screen's refresh could end up in the measured times.
        ws.vsync = false;
        if (!window.Open(ws, error)) return;
        sdl::Renderer::Settings rs;
        // As the desktop game does: a software rasteriser draws without multisampling.
        std::string gl = window.Describe();
        if (gl.find("llvmpipe") != std::string::npos || gl.find("softpipe") != std::string::npos) rs.samples = 0;
        // This comes after the choice for software rasterisers and so overrides it. A value that
        // isn't a number reads as 0, which means no multisampling.
        if (const char* msaa = std::getenv("BENCH_SAMPLES")) rs.samples = std::atoi(msaa);
        samples = rs.samples;
        describe = gl;
        ok = renderer.Init(rs, error);
    }
    // The order matters: the renderer's GL objects must go while the window's context still
    // exists, and SDL must outlive both.
    ~Display() {
        renderer.Shutdown();
        window.Close();
        SDL_Quit();
    }
};

// Benchmark functions get nothing but their state, so the display reaches them through this
// pointer. Main sets it before any benchmark runs, and the object it points to lives until main
// returns.
Display* display = nullptr;
const Vector2 ScreenSize{540, 960};

// Needs no drawing. The ten frames before the loop get the starts out of the way; after that each
// iteration moves the same scene one step on.
void BM_Simulate(benchmark::State& state) {
    BusyScene busy;
    for (int i = 0; i < 10; ++i) busy.Simulate(1.0f / 60.0f);
    for (auto _ : state) busy.Simulate(1.0f / 60.0f);
}
BENCHMARK(BM_Simulate)->Unit(benchmark::kMicrosecond);

void BM_Render(benchmark::State& state) {
    BusyScene busy;
    // Half a second of simulation fills the particle effects. The scene then stands still, so each
    // iteration draws the same content.
    for (int i = 0; i < 30; ++i) busy.Simulate(1.0f / 60.0f);
    for (auto _ : state) {
        display->renderer.Render(busy.scene, ScreenSize);
        glFinish();  // count the GPU (here: the software rasteriser) too
    }
    // The figures are those of the last frame drawn, which stands for all of them because the
    // scene doesn't change in the loop.
    state.counters["instances"] = display->renderer.SceneStats().instances;
    state.counters["drawCalls"] = display->renderer.SceneStats().drawCalls;
    state.counters["uiQuads"] = display->renderer.UiQuads();
}
BENCHMARK(BM_Render)->Unit(benchmark::kMillisecond);

// Simulates and draws in the same iteration, so each frame brings new positions, bar fills and
// particles to the renderer, unlike the frozen scene above.
void BM_Frame(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) {
        busy.Simulate(1.0f / 60.0f);
        display->renderer.Render(busy.scene, ScreenSize);
        glFinish();
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// The real game on Map1 after a first start: the hero, his pet, the lands and
// whatever the map has spawned by then, with the game's own interface.
struct Map1Game {
    std::string folder;
    std::unique_ptr<game::Game> instance;
    Map1Game() {
        // mkdtemp replaces the six X's in place, so this has to be a writable array and not a
        // pointer to a literal. The new folder is empty, which is what makes the game begin as on
        // a first start.
        char pattern[] = "/tmp/bench_render_XXXXXX";
        folder = mkdtemp(pattern) ? pattern : "/tmp";
        game::GameOptions options;
        options.dataDir = folder;
        instance = std::make_unique<game::Game>(options);
        instance->GetInput().SetScreenSize(ScreenSize);
        // 300 steps are five seconds of game time, spent before the timing begins.
        for (int i = 0; i < 300; ++i) instance->Frame(1.0f / 60.0f);
    }
};

void BM_Map1Simulate(benchmark::State& state) {
    Map1Game map;
    for (auto _ : state) map.instance->Frame(1.0f / 60.0f);
}
BENCHMARK(BM_Map1Simulate)->Unit(benchmark::kMicrosecond);

void BM_Map1Frame(benchmark::State& state) {
    Map1Game map;
    for (auto _ : state) {
        map.instance->Frame(1.0f / 60.0f);
        display->renderer.Render(map.instance->GetScene(), ScreenSize);
        glFinish();
    }
    // The counts come from the last frame. The game runs on during the loop, so they can differ
    // from those of earlier frames.
    state.counters["models"] = display->renderer.SceneStats().models;
    state.counters["instances"] = display->renderer.SceneStats().instances;
}
BENCHMARK(BM_Map1Frame)->Unit(benchmark::kMillisecond);

using BenchClock = std::chrono::steady_clock;

double Milliseconds(BenchClock::time_point a, BenchClock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// The name is a prefix: "sim" gives the counters sim_p50, sim_p99 and sim_max. Percentile takes a
// fraction, so 0.99 and not 99.
void ReportSpread(benchmark::State& state, const std::string& name, const FrameTimes& times) {
    state.counters[name + "_p50"] = times.Percentile(0.5);
    state.counters[name + "_p99"] = times.Percentile(0.99);
    state.counters[name + "_max"] = times.Max();
}

// What every frame costs before it draws anything: clearing a target of the
// game's size (colour and depth, no multisampling) and blitting it to the window.
class BareTarget {
public:
    // Needs a current GL context. The storage is allocated once here, so Frame pays for the clear
    // and the blit alone. Renderbuffers are enough because nothing samples the target as a
    // texture.
    BareTarget(int width, int height) : width(width), height(height) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~BareTarget() {
        glDeleteFramebuffers(1, &framebuffer);
        GLuint rbs[] = {color, depth};
        glDeleteRenderbuffers(2, rbs);
    }
    // One complete reference frame. It ends with its own glFinish, so callers can read the clock
    // straight after it.
    void Frame() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        glClearColor(0.56f, 0.83f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Binding GL_FRAMEBUFFER above set both the read and the draw side. The blit needs them
        // apart: it reads from the target and draws to 0, the window.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Source and destination are the same size, so each pixel is copied one to one and nearest
        // filtering loses nothing. The depth is cleared but not copied.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glFinish();
    }

private:
    int width, height;
    GLuint framebuffer = 0, color = 0, depth = 0;
};

void BM_BareClearBlit(benchmark::State& state) {
    BareTarget bare(static_cast<int>(ScreenSize.x), static_cast<int>(ScreenSize.y));
    for (auto _ : state) bare.Frame();
}
BENCHMARK(BM_BareClearBlit)->Unit(benchmark::kMillisecond);

// A scene with nothing in it (the sky alone) and the bare reference, in turns in
// the same loop so both see the same load on the machine; the time is the scene's.
void BM_EmptyScene(benchmark::State& state) {
    Scene empty{3};
    BareTarget bare(static_cast<int>(ScreenSize.x), static_cast<int>(ScreenSize.y));
    FrameTimes sceneTimes, bareTimes;
    // Ten rounds outside the timing absorb the costs of first use on both sides.
    for (int i = 0; i < 10; ++i) {
        display->renderer.Render(empty, ScreenSize);
        bare.Frame();
    }
    for (auto _ : state) {
        auto t0 = BenchClock::now();
        // The bare frame has waited for the GPU by the time t1 is taken, so none of its work
        // spills over into the scene's share. That lets t1 be the end of one and the start of the
        // other.
        bare.Frame();
        auto t1 = BenchClock::now();
        display->renderer.Render(empty, ScreenSize);
        glFinish();
        auto t2 = BenchClock::now();
        bareTimes.Add(Milliseconds(t0, t1));
        sceneTimes.Add(Milliseconds(t1, t2));
        // Manual time is given in seconds, hence the division: 2.5 ms is passed as 0.0025. It
        // counts because the benchmark is registered with UseManualTime.
        state.SetIterationTime(Milliseconds(t1, t2) / 1000.0);
    }
    ReportSpread(state, "empty", sceneTimes);
    ReportSpread(state, "bare", bareTimes);
    // The median of the scene over the median of the bare frame: 3 ms against 2 ms gives 1.5. The
    // floor of a millionth of a millisecond keeps the division from being by zero.
    state.counters["ratio_p50"] = sceneTimes.Percentile(0.5) / std::max(1e-6, bareTimes.Percentile(0.5));
}
// The fixed 300 iterations put the percentiles of each run on the same number of samples.
BENCHMARK(BM_EmptyScene)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// The real game in a fight: the shipped content (or BENCH_CONTENT_DIR) with the
// tutorial skipped, the hero walked into the second battle area of the first
// land, his pet fighting its monsters. Blows land but do no harm, so the fight holds for the whole run.
class SteadyBattle {
public:
    // Works in stages: a private copy of the content with the tutorial switched off, a game
    // started on it, a wait until the hero can move, the walk to the battle area, then a while of
    // fighting. Both waits have a frame limit, so a fight that never starts ends the walk too;
    // Fighting tells the caller which it was.
    SteadyBattle() {
        namespace fs = std::filesystem;
        // The process id keeps runs that go on at the same time out of each other's folders.
        // Within one process the path stays the same, so two of these objects must not exist
        // together.
        const fs::path base = fs::temp_directory_path() / ("bench_render_battle_" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base);
        // BENCH_CONTENT_DIR runs two builds on the same content.
        const char* content = std::getenv("BENCH_CONTENT_DIR");
        // The game reads this copy, so the edit to game.json below doesn't touch the source
        // content.
        fs::copy(content != nullptr ? content : TAMERLANDS_CONTENT_DIR, base / "content", fs::copy_options::recursive);
        nlohmann::json settings;
        // The stream is a temporary and closes at the end of the statement, before the same file
        // is opened for writing.
        std::ifstream(base / "content" / "game.json") >> settings;
        settings["settings"]["tutorial"]["skipTutorial"] = true;
        // The temporary is destroyed at the semicolon, which flushes and closes the file before
        // the game is created and reads it.
        std::ofstream(base / "content" / "game.json") << settings.dump(2);
        folder = base.string();

        game::GameOptions options;
        options.dataDir = (base / "data").string();
        options.contentDir = (base / "content").string();
        // A fixed seed, so that runs can be compared with one another.
        options.seed = 3;
        instance = std::make_unique<game::Game>(options);
        instance->GetInput().SetScreenSize(ScreenSize);
        auto* gc = game::GameController::ins;
        // The map controller is tested first because it may still be null in the early frames. The
        // hero is free once the map has loaded and he isn't busy.
        auto heroFree = [gc] {
            return gc->mapController != nullptr && !gc->LoadingMap() && !gc->player->BusyTime();
        };
        for (int i = 0; i < 600 && !heroFree(); ++i) instance->Frame(Step);
        area = gc->mapController->allLandInMap.at(0)->allBattleAreas.at(1);
        // At most 900 steps, 15 seconds of game time. The direction is worked out again each time,
        // so the walk corrects itself if the hero is pushed off his line.
        for (int i = 0; i < 900 && !area->isFight; ++i) {
            Vector3 d = area->GetNode().Position() - gc->player->main->Position();
            // The height is dropped before normalising, so that a difference in level doesn't
            // shorten the push on the stick. (3, 5, 4) becomes (3, 0, 4) and then (0.6, 0, 0.8),
            // which gives the axes 0.6 and 0.8.
            d.y = 0;
            d = d.Normalized();
            instance->GetInput().SetAxes({d.x, d.z});
            Frame();
        }
        // Lets go of the stick; otherwise the last direction would stay set and the hero would
        // walk on.
        instance->GetInput().SetAxes({});
        for (int i = 0; i < 300; ++i) Frame();  // the fight under way, pools and buffers grown
    }
    ~SteadyBattle() {
        // The game must be gone before its folder is deleted, as it may still use its files until
        // then.
        instance.reset();
        std::filesystem::remove_all(folder);
    }
    // Sets the attack of the area's monsters and of the pets to zero before each step, not just
    // once, so that any which join later, or whose attack is set anew, are covered before they
    // strike.
    void Frame() {
        for (game::MonsterControl* m : area->monsterInArea) m->atk = 0.0f;
        for (game::MonsterControl* m : game::GameController::ins->player->playerCombat->petInSquad) m->atk = 0.0f;
        instance->Frame(Step);
    }
    bool Fighting() const { return area->isFight; }
    Scene& GetScene() { return instance->GetScene(); }

    static constexpr float Step = 1.0f / 60.0f;

private:
    std::string folder;
    std::unique_ptr<game::Game> instance;
    // Points into the running game and owns nothing, so it is valid for as long as the instance
    // is.
    game::BattleArea* area = nullptr;
};

void BM_BattleFrame(benchmark::State& state) {
    SteadyBattle battle;
    // The constructor may have run out of frames on the way. Without this check the figures would
    // be those of a quiet map under the battle's name.
    if (!battle.Fighting()) {
        state.SkipWithError("the hero never got into the fight");
        return;
    }
    // The constructor simulated without drawing, so these frames let the renderer meet the
    // battle's content before the timing starts.
    for (int i = 0; i < 30; ++i) {
        battle.Frame();
        display->renderer.Render(battle.GetScene(), ScreenSize);
        glFinish();
    }
    FrameTimes simulation, render, both;
    for (auto _ : state) {
        auto t0 = BenchClock::now();
        battle.Frame();
        auto t1 = BenchClock::now();
        display->renderer.Render(battle.GetScene(), ScreenSize);
        // Without this wait t2 would mark the moment when the commands were handed over, not when
        // the frame was drawn.
        glFinish();
        auto t2 = BenchClock::now();
        simulation.Add(Milliseconds(t0, t1));
        render.Add(Milliseconds(t1, t2));
        // The sum is recorded frame by frame because percentiles don't add up: the slowest
        // simulation and the slowest drawing needn't fall in the same frame.
        both.Add(Milliseconds(t0, t2));
        // The time reported for an iteration is the whole frame, simulation and drawing, in
        // seconds.
        state.SetIterationTime(Milliseconds(t0, t2) / 1000.0);
    }
    ReportSpread(state, "sim", simulation);
    ReportSpread(state, "render", render);
    ReportSpread(state, "frame", both);
    state.counters["models"] = display->renderer.SceneStats().models;
    state.counters["drawCalls"] = display->renderer.SceneStats().drawCalls;
    state.counters["uiQuads"] = display->renderer.UiQuads();
}
// A fixed number of frames, so p99 always stands on the same count (the 10th slowest of 1000).
BENCHMARK(BM_BattleFrame)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

// Takes out its own options, opens the display, writes the pictures that were asked for and then
// runs the benchmarks. The pictures come first, so they are written whatever the benchmark filter
// selects.
int main(int argc, char** argv) {
    std::string shot, battleShot, graphShot;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // The option counts when a file name follows it, and ++i steps over that name. As the last
        // argument it has none and is passed on to the benchmark library.
        if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc) {
            shot = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--battle-shot") == 0 && i + 1 < argc) {
            battleShot = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--graph-shot") == 0 && i + 1 < argc) {
            graphShot = argv[++i];
            continue;
        }
        // Everything else is kept in its order, the program name at index 0 included, since the
        // library expects a normal argument list.
        args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    Log::SetMinimumLevel(LogLevel::Warning);
    Display screen;
    if (!screen.ok) {
        std::printf("bench_render: skipped, no display (%s)\n", screen.error.c_str());
        // A missing display counts as a skip and not a failure, so the exit code is 0.
        return 0;
    }
    display = &screen;
    // The GL description and the sample count go into the report's header, because times taken
    // with different ones can't be compared.
    benchmark::AddCustomContext("gl", screen.describe);
    benchmark::AddCustomContext("samples", std::to_string(screen.samples));
    // Draws the scene once more and reads that frame back, so the caller has just to bring the
    // scene to the wanted state. A file that can't be written is reported and the run goes on.
    auto write = [&screen](Scene& scene, const std::string& file) {
        screen.renderer.Render(scene, ScreenSize);
        int w = 0, h = 0;
        auto pixels = screen.renderer.ReadPixels(w, h);
        std::string error;
        if (!sdl::WritePng(file, pixels, w, h, error)) std::fprintf(stderr, "bench_render: %s\n", error.c_str());
        else std::printf("bench_render: wrote %s\n", file.c_str());
    };
    if (!shot.empty()) {
        BusyScene busy;
        // One second of simulation, so that the effects are well under way in the picture.
        for (int i = 0; i < 60; ++i) busy.Simulate(1.0f / 60.0f);
        write(busy.scene, shot);
    }
    if (!battleShot.empty()) {
        SteadyBattle battle;
        write(battle.GetScene(), battleShot);
    }
    if (!graphShot.empty()) {
        // The battle with the desktop game's frame-time graph over it, fed by the
        // frames just timed.
        SteadyBattle battle;
        FrameStats stats;
        // Times as many frames as the statistics keep as recent, so the graph is full when it is
        // drawn.
        for (size_t i = 0; i < FrameStats::Recent; ++i) {
            auto t0 = BenchClock::now();
            battle.Frame();
            auto t1 = BenchClock::now();
            screen.renderer.Render(battle.GetScene(), ScreenSize);
            glFinish();
            // The second clock reading is taken after glFinish, so the drawing time includes the
            // GPU's work.
            stats.AddDrawn(Milliseconds(t0, t1), Milliseconds(t1, BenchClock::now()));
        }
        // The renderer calls this while write draws the frame. It holds the statistics by
        // reference, and they live in this block.
        screen.renderer.overlay = [&stats](sdl::FillRenderer& over, Vector2 size) { sdl::FrameGraph::Add(stats, over, size); };
        write(battle.GetScene(), graphShot);
        // Has to be cleared before the block ends: the statistics are destroyed there, and the
        // benchmarks that follow draw with the same renderer and would call the overlay again.
        screen.renderer.overlay = nullptr;
    }
    // The library removes the flags it knows from the list and lowers the count to match, which is
    // why it gets the address of a variable.
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
