/*
 * Assembles the hero as a small tree of nodes and hands its pieces to PlayerController by pointer.
 * The person model, the ground probe and the bicycle hang under the body, so they move, turn and
 * vanish with it. The flash is the body's sibling, so it stays on show when a teleport switches
 * the body off. The two animation sets are built on first use and shared by every hero, and differ
 * only in their moving state.
 */
#include "player/HeroBuilder.h"

#include "battle/PlayerCombat.h"
#include "core/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "player/PlayerController.h"
#include "world/FootStep.h"

namespace game {

using platform::Color;
using platform::ModelPart;
using platform::Part;
using platform::PrimitiveShape;
using platform::Vector3;

namespace {

// A young adventurer, feet at y = 0, facing +z.
platform::ModelParts PersonLook() {
    constexpr uint32_t Skin = 0xf5c7a1, Shirt = 0xe8453c, Jeans = 0x3b5bdb, Hair = 0x6b3f1d, Shoe = 0x4a2c17;
    using S = PrimitiveShape;
    // Boxes are given by centre and full size: the shoes, 0.1 high around y = 0.05, stand on y =
    // 0, and the legs, 0.56 high around 0.37, run from 0.09 to 0.65, overlapping the shoes so that
    // no gap shows.
    return {
        Part(S::Box, {-0.12f, 0.05f, 0.03f}, {0.15f, 0.1f, 0.26f}, Shoe),
        Part(S::Box, {0.12f, 0.05f, 0.03f}, {0.15f, 0.1f, 0.26f}, Shoe),
        Part(S::Box, {-0.12f, 0.37f, 0.0f}, {0.16f, 0.56f, 0.17f}, Jeans),
        Part(S::Box, {0.12f, 0.37f, 0.0f}, {0.16f, 0.56f, 0.17f}, Jeans),
        Part(S::Box, {0.0f, 0.66f, 0.0f}, {0.52f, 0.08f, 0.31f}, 0x5c3b1e),
        Part(S::Box, {0.0f, 0.95f, 0.0f}, {0.5f, 0.54f, 0.3f}, Shirt),
        Part(S::Box, {-0.34f, 0.93f, 0.0f}, {0.14f, 0.5f, 0.15f}, Shirt),
        Part(S::Box, {0.34f, 0.93f, 0.0f}, {0.14f, 0.5f, 0.15f}, Shirt),
        Part(S::Sphere, {-0.34f, 0.64f, 0.0f}, {0.13f, 0.13f, 0.13f}, Skin),
        Part(S::Sphere, {0.34f, 0.64f, 0.0f}, {0.13f, 0.13f, 0.13f}, Skin),
        Part(S::Box, {0.0f, 0.98f, -0.21f}, {0.36f, 0.42f, 0.14f}, 0xf4b400),
        Part(S::Cylinder, {0.0f, 1.25f, 0.0f}, {0.14f, 0.08f, 0.14f}, Skin),
        Part(S::Sphere, {0.0f, 1.45f, 0.0f}, {0.42f, 0.42f, 0.42f}, Skin),
        Part(S::Sphere, {0.0f, 1.56f, -0.04f}, {0.46f, 0.26f, 0.46f}, Hair),
        Part(S::Box, {0.0f, 1.6f, 0.14f}, {0.36f, 0.08f, 0.14f}, Hair),
        Part(S::Sphere, {-0.08f, 1.46f, 0.2f}, {0.06f, 0.06f, 0.04f}, 0x222222),
        Part(S::Sphere, {0.08f, 1.46f, 0.2f}, {0.06f, 0.06f, 0.04f}, 0x222222),
        Part(S::Box, {0.0f, 1.36f, 0.2f}, {0.1f, 0.03f, 0.02f}, 0xc0504d),
    };
}

platform::ModelParts BicycleLook() {
    using S = PrimitiveShape;
    constexpr uint32_t Frame = 0x2fbf71, Tyre = 0x222222;
    // The quarter turn about z stands the flat rings upright. A wheel 0.62 across, centred at
    // 0.32, then reaches down to 0.01, level with the soles of the person model, which shares the
    // body's origin.
    return {
        Part(S::Torus, {0.0f, 0.32f, 0.5f}, {0.62f, 0.08f, 0.62f}, Tyre, {0, 0, 90}),
        Part(S::Torus, {0.0f, 0.32f, -0.5f}, {0.62f, 0.08f, 0.62f}, Tyre, {0, 0, 90}),
        Part(S::Box, {0.0f, 0.5f, 0.0f}, {0.06f, 0.06f, 0.95f}, Frame),
        Part(S::Box, {0.0f, 0.62f, -0.3f}, {0.22f, 0.06f, 0.26f}, 0x333333),
        Part(S::Box, {0.0f, 0.75f, 0.45f}, {0.5f, 0.05f, 0.05f}, Frame),
    };
}

// Both sets use the same parameters and the state names "Idle" and "Tame", so PlayerController can
// swap sets without changing what it sends, and its Play("Idle") works with either.
platform::AnimatorController MakeSet(const char* name, const char* moving, std::vector<platform::AnimEvent> events) {
    using T = platform::AnimTransition;
    platform::AnimatorController set;
    set.name = name;
    set.defaultState = "Idle";
    set.states = {
        {"Idle", 1.0f, true, "", {}},
        {moving, 0.6f, true, "", std::move(events)},
        {"Tame", 1.2f, false, "Idle", {}},
    };
    // PlayerController sends the length of a normalized direction, 0 at rest and about 1 when
    // walking, so a threshold of 0.1 tells the two apart. The trigger starts from "Any" because
    // taming can begin while he stands or moves.
    set.transitions = {
        {T::Condition::FloatGreater, "Idle", moving, PlayerController::SpeedMoveAnim, 0.1f},
        {T::Condition::FloatLess, moving, "Idle", PlayerController::SpeedMoveAnim, 0.1f},
        {T::Condition::Trigger, "Any", "Tame", PlayerController::TameAnim, 0.0f},
    };
    return set;
}

}  // namespace

const platform::AnimatorController& HeroBuilder::OnFoot() {
    // Static because animators and controllers keep its address; a local set would be gone when
    // this returns.
    static const platform::AnimatorController set = MakeSet("HeroOnFoot", "Run", {{0.15f, "FootAudio"}, {0.45f, "FootAudio"}});
    return set;
}

const platform::AnimatorController& HeroBuilder::OnBicycle() {
    static const platform::AnimatorController set =
        MakeSet("HeroOnBicycle", "Ride", {{0.0f, "RingBike"}, {0.3f, "WheelBike"}});
    return set;
}

PlayerController& HeroBuilder::Build(platform::Scene& scene, platform::Node* parent) {
    platform::Node* hero = scene.CreateNode("Hero", parent);
    platform::Node* body = scene.CreateNode("PlayerBody", hero);
    body->SetTag(Tags::Player);
    body->SetLayer("Player");
    auto& rigidBody = body->AddComponent<platform::RigidBody>();
    platform::Collider::AddSphere(*body, 0.4f, false, {0.0f, 0.8f, 0.0f});
    auto& animator = body->AddComponent<platform::Animator>();
    animator.SetController(&OnFoot());
    body->AddComponent<FootStep>();

    platform::Node* look = scene.CreateNode("Model", body);
    look->AddComponent<platform::Model>().parts = PersonLook();
    // At 0.5 above the feet, a ray of ProbeLength 1.0 ends 0.5 below them, which leaves room for
    // small steps in the ground.
    platform::Node* probe = scene.CreateNode("checkGround", body);
    // Ahead of his feet: he stops before stepping over an edge, not after.
    probe->SetLocalPosition({0.0f, 0.5f, 0.7f});
    platform::Node* bicycle = scene.CreateNode("Bicycle", body);
    bicycle->AddComponent<platform::Model>().parts = BicycleLook();
    // Hidden to match the on-foot set given to the animator above; PlayerController shows it
    // through xeDap.
    bicycle->SetActive(false);

    // The teleport flash: a column of light rising from his feet.
    platform::Node* flash = scene.CreateNode("MagicTele", hero);
    // Played by PlayerController::MagicTelePlay, so it neither loops nor starts by itself. One
    // flash gives about 60 particles: 30 at once and 60 per second for 0.5 s. The last can live
    // until 1.2 s, well after the body has vanished.
    auto& light = flash->AddComponent<platform::ParticleSystem>();
    light.loop = false;
    light.playOnAwake = false;
    light.duration = 0.5f;
    light.rateOverTime = 60.0f;
    light.bursts = {{0.0f, 30}};
    light.shape = platform::ParticleSystem::Shape::Ring;
    light.shapeRadius = 0.6f;
    light.look = platform::ParticleSystem::Look::Billboard;
    light.startSpeed = {2.5f, 4.5f};
    light.startLifetime = {0.4f, 0.7f};
    light.startSize = {0.12f, 0.22f};
    light.gravity = -2.0f;
    light.colorOverLife = {Color::Rgb(0x9be7ff), Color::Rgb(0x6a5cff, 0.0f)};

    // These sit on the hero's node, not the body, because a teleport makes the body inactive while
    // the controller's routines must run on.
    auto& combat = hero->AddComponent<PlayerCombat>();
    auto& controller = hero->AddComponent<PlayerController>();
    controller.rd = &rigidBody;
    controller.main = body;
    controller.checkGround = probe;
    controller.magicTele = flash;
    controller.xeDap = {bicycle};
    controller.animDiBo = &OnFoot();
    controller.animDapXe = &OnBicycle();
    controller.animator = &animator;
    controller.playerCombat = &combat;
    return controller;
}

}  // namespace game
