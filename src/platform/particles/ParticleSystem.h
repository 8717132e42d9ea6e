#pragma once

#include "platform/math/FastRandom.h"
#include "platform/particles/Particle.h"
#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <vector>

namespace platform {

// A small particle effect: smoke, sparks, rings, bursts. Put it on
// a node; the renderer draws its live particles as little lit cubes or flat
// billboards. It runs on game time in the World update group, so the headless game
// simulates it too and a paused game freezes it. Its own random source (seeded from
// `seed`, or from the node) keeps effects from shifting the game's random numbers.
//
//   auto& fx = node->AddComponent<ParticleSystem>();
//   fx.loop = false;
//   fx.rateOverTime = 0;
//   fx.bursts = {{0.0f, 24}};
//   fx.startSpeed = {2, 4};
//   fx.gravity = 6;
//   fx.colorOverLife = {Color::Rgb(0xffe14d), Color::Rgb(0xff8a00, 0)};
//   fx.Play();
class ParticleSystem : public Behaviour {
public:
    struct Range {
        float min = 0.0f, max = 0.0f;
        float Pick(FastRandom& random) const { return min == max ? min : random.Range(min, max); }
    };
    struct Burst {
        float time = 0.0f;  // seconds after Play
        int count = 10;
    };
    struct Gradient {
        Color start{1, 1, 1, 1};
        Color end{1, 1, 1, 0};
        Color At(float t) const;
    };
    enum class Shape {
        Sphere,      // from inside a sphere of `shapeRadius`, outward
        Hemisphere,  // the upper half of it
        Cone,        // up the node's y axis, spread by `coneAngle`
        Ring,        // from a flat ring of `shapeRadius` in the node's x/z plane, outward and up
    };
    enum class Look { Cube, Billboard };
    enum class Space { World, Local };

    // --- main ---
    float duration = 1.0f;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 200;
    Space simulationSpace = Space::World;
    Look look = Look::Cube;

    // --- start values ---
    Range startLifetime{0.6f, 1.0f};  // seconds
    Range startSpeed{1.0f, 2.0f};     // world units per second
    Range startSize{0.08f, 0.14f};    // world units
    Range startRotation{0.0f, 360.0f};
    Range angularVelocity{-180.0f, 180.0f};  // degrees per second

    // --- over life ---
    float gravity = 0.0f;  // world units per second² pulling down (negative lifts: smoke)
    float drag = 0.0f;     // share of speed lost per second
    float endSizeScale = 0.3f;  // size at death relative to the start size
    Gradient colorOverLife;

    // --- emission ---
    float rateOverTime = 20.0f;  // particles per second while emitting
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    float shapeRadius = 0.1f;  // world units
    float coneAngle = 25.0f;   // degrees from the axis
    uint64_t seed = 0;         // 0: derived from the node, so twin effects differ

    void Play();
    // Stops emitting; live particles finish their lives (clear: they vanish now).
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    // Alive means playing or still showing particles.
    bool IsAlive() const { return playing || !particles.empty(); }
    // Spawns `count` particles now, whether playing or not.
    void Emit(int count);

    // Live particles, for the renderer and for effects that steer them.
    std::vector<Particle>& Particles() { return particles; }
    const std::vector<Particle>& Particles() const { return particles; }
    // The particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;
    Vector3 FromWorld(Vector3 world) const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // Advances by `dt` seconds of game time (what Update does).
    void Simulate(float dt);

private:
    void SpawnOne();
    void Age(float dt);
    // Particles are looks only, so a quick source of their own does; the game's
    // Random is never drawn from here.
    FastRandom random;
    std::vector<Particle> particles;
    bool playing = false;
    float time = 0.0f;       // seconds into the current cycle
    float emitCarry = 0.0f;  // fractional particles owed by the rate
    size_t nextBurst = 0;
};

}  // namespace platform
