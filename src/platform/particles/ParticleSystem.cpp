#include "platform/particles/ParticleSystem.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace platform {

Color ParticleSystem::Gradient::At(float t) const {
    t = Mathf::Clamp01(t);
    return {start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t, start.b + (end.b - start.b) * t,
            start.a + (end.a - start.a) * t};
}

void ParticleSystem::Awake() { random.Seed(seed != 0 ? seed : 0x9e3779b97f4a7c15ull ^ GetNode().Id()); }

void ParticleSystem::Start() {
    if (playOnAwake && !playing) Play();
}

void ParticleSystem::Play() {
    if (seed != 0 && !playing) random.Seed(seed);
    playing = true;
    time = 0.0f;
    emitCarry = 0.0f;
    nextBurst = 0;
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // A burst at time 0 shows the moment Play is called, not a frame later.
    while (nextBurst < bursts.size() && bursts[nextBurst].time <= 0.0f) Emit(bursts[nextBurst++].count);
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    Particle p;
    Vector3 origin, direction{0, 1, 0};
    switch (shape) {
    case Shape::Sphere:
    case Shape::Hemisphere: {
        Vector3 d = random.InsideUnitSphere();
        if (d.SqrMagnitude() < 1e-6f) d = {0, 1, 0};
        if (shape == Shape::Hemisphere) d.y = std::abs(d.y);
        origin = d * shapeRadius;
        direction = d.Normalized();
        break;
    }
    case Shape::Cone: {
        float spread = random.Range(0.0f, coneAngle) * Mathf::Deg2Rad;
        float around = random.Range(0.0f, 2.0f * Mathf::Pi);
        direction = {std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around)};
        float r = std::sqrt(random.Value()) * shapeRadius;
        origin = {r * std::cos(around), 0, r * std::sin(around)};
        break;
    }
    case Shape::Ring: {
        float around = random.Range(0.0f, 2.0f * Mathf::Pi);
        Vector3 out{std::cos(around), 0, std::sin(around)};
        origin = out * shapeRadius;
        direction = (out + Vector3{0, 0.6f, 0}).Normalized();
        break;
    }
    }
    float speed = startSpeed.Pick(random);
    p.startLifetime = std::max(0.01f, startLifetime.Pick(random));
    p.remainingLifetime = p.startLifetime;
    p.startSize = startSize.Pick(random);
    p.rotation = startRotation.Pick(random);
    p.angularVelocity = angularVelocity.Pick(random);
    if (simulationSpace == Space::World) {
        const Node& node = GetNode();
        p.position = node.TransformPoint(origin);
        p.velocity = node.Rotation() * direction * speed;
    } else {
        p.position = origin;
        p.velocity = direction * speed;
    }
    particles.push_back(p);
}

void ParticleSystem::Update(float dt) { Simulate(dt); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move the living first, so a particle born this step starts where it
    // was emitted.
    if (!particles.empty()) Age(dt);

    if (!playing) return;
    float before = time;
    time += dt;
    while (nextBurst < bursts.size() && bursts[nextBurst].time <= time) Emit(bursts[nextBurst++].count);
    if (rateOverTime > 0) {
        float end = std::min(time, duration);
        float span = std::max(0.0f, end - std::min(before, duration));
        if (loop) span = dt;
        emitCarry += span * rateOverTime;
        int whole = static_cast<int>(emitCarry);
        emitCarry -= static_cast<float>(whole);
        Emit(whole);
    }
    // A hair of tolerance: sixty steps of 1/60 s add up to just under a second.
    if (time >= duration - 1e-4f) {
        if (loop) {
            time = std::fmod(time, std::max(duration, 1e-3f));
            nextBurst = 0;
            // The new cycle's own bursts up to now, a burst at 0 included.
            while (nextBurst < bursts.size() && bursts[nextBurst].time <= time) Emit(bursts[nextBurst++].count);
        } else {
            playing = false;
        }
    }
}

// Ages and moves every particle by `dt` seconds and drops the spent ones.
void ParticleSystem::Age(float dt) {
    const float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    // Gravity pulls on the speed's y, drag slows all of the speed but not the turn.
    const float pull[4] = {0.0f, gravity * dt, 0.0f, 0.0f};
    const float slow[4] = {keep, keep, keep, 1.0f};
    float soonest = 1.0f;  // the least lifetime left; only whether it is spent matters
    for (auto& p : particles) {
        p.remainingLifetime -= dt;
        soonest = std::min(soonest, p.remainingLifetime);
        auto* bytes = reinterpret_cast<unsigned char*>(&p);
        float place[4], motion[4];
        std::memcpy(place, bytes + offsetof(Particle, position), sizeof place);
        std::memcpy(motion, bytes + offsetof(Particle, velocity), sizeof motion);
        for (int k = 0; k < 4; ++k) {
            motion[k] = (motion[k] - pull[k]) * slow[k];
            place[k] += motion[k] * dt;
        }
        std::memcpy(bytes + offsetof(Particle, position), place, sizeof place);
        std::memcpy(bytes + offsetof(Particle, velocity), motion, sizeof motion);
    }
    // The sweep for the dead costs more than the moves, so only when one has died.
    if (soonest <= 0.0f) std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return simulationSpace == Space::World ? particle.position : GetNode().TransformPoint(particle.position);
}

Vector3 ParticleSystem::FromWorld(Vector3 world) const {
    return simulationSpace == Space::World ? world : GetNode().InverseTransformPoint(world);
}

Color ParticleSystem::ColorOf(const Particle& particle) const { return colorOverLife.At(particle.Age01()); }

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * Mathf::Lerp(1.0f, endSizeScale, particle.Age01());
}

}  // namespace platform
