/*
 * Simulates short-lived sprites and draws them in one call. Each update runs Advance, which ages
 * and moves the living, removes the expired and then has Emit add those that the rate has earned.
 * Draw rebuilds the vertex buffers from _particles and passes them to the painter. Positions are
 * kept in world space, so moving the object affects only later births.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int MostParticles = 10'000;
constexpr int PrewarmSteps = 60;

/// Counts the systems made, so that no two draw the same numbers.
struct Seeds {
    unsigned made = 0;
};

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("sprite", &ParticleSystem::_sprite)
        .Field("color", &ParticleSystem::_color)
        .Field("emitting", &ParticleSystem::_emitting)
        .Field("prewarm", &ParticleSystem::_prewarm)
        .Field("rate", &ParticleSystem::_rate)
        .Field("duration", &ParticleSystem::_duration)
        .Field("limit", &ParticleSystem::_limit)
        .Field("area", &ParticleSystem::_area)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("direction", &ParticleSystem::_direction)
        .Field("spin", &ParticleSystem::_spin)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("wander", &ParticleSystem::_wander)
        .Field("sizeOverLife", &ParticleSystem::_sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::_alphaOverLife)
        .Property("count", &ParticleSystem::Count)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnValidate() {
    // Reserving takes an unsigned size, in which a negative limit would become a huge one.
    _limit = std::clamp(_limit, 0, MostParticles);
}

void ParticleSystem::OnCreate() {
    // The first number of this generator is proportional to a small seed, so seeds 1 and 2 would
    // both start near the low end of a range; the multiplication spreads neighbouring counts
    // apart.
    _random.seed(++Service<Seeds>().made * 2654435761u);
    _particles.reserve(_limit);
    _vertices.reserve(4 * _particles.capacity());
    _indices.reserve(6 * _particles.capacity());
}

void ParticleSystem::OnStart() {
    // Runs through the upper lifetime in equal steps, 3 seconds as 60 of 0.05, so that particles
    // of mixed ages are there from the start. _played does not count this time.
    for (int step = 0; _prewarm && step < PrewarmSteps; ++step)
        Advance(_lifetime.y / PrewarmSteps);
}

void ParticleSystem::OnUpdate() {
    Advance(Time::Delta());
    if (_emitting && _duration > 0 && (_played += Time::Delta()) >= _duration)
        _emitting = false;
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Otherwise the old particles would still be there, where they stopped, when it is enabled
    // again.
    _particles.clear();
}

void ParticleSystem::SetEmitting(bool emitting) {
    Owner().ForEachBelow<ParticleSystem>(
        [&](ParticleSystem& system) {
            system._emitting = emitting;
            // Without this, a system that had run its duration would stop again at its next
            // update.
            system._played = 0;
        },
        Inactive::Include);
}

float ParticleSystem::Pick(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

void ParticleSystem::Emit(int count) {
    for (; count > 0 && Count() < _limit; --count) {
        const Vec3 birthplace{_area.x * Pick({-0.5f, 0.5f}), _area.y * Pick({-0.5f, 0.5f}), 0};
        // The heading is in world axes: turning the object moves the birthplace but not the
        // course.
        const float heading = Pick(_direction) * DegreesToRadians;
        _particles.push_back({.position = GetTransform().ToWorld(birthplace),
                              .velocity = Vec2(std::cos(heading), std::sin(heading)) * Pick(_speed),
                              .age = 0,
                              .lifetime = Pick(_lifetime),
                              .size = Pick(_size),
                              .angle = 0,
                              .spin = Pick(_spin) * DegreesToRadians,
                              .phase = Pick({0, 2 * Pi})});
    }
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _particles) {
        // The sway shifts the position but never enters the velocity, so it does not build up. The
        // phase keeps particles of the same age from swaying in step.
        const float sway = particle.phase + particle.age;
        particle.age += seconds;
        particle.velocity += _gravity * seconds;
        particle.position += (particle.velocity + Vec2(std::cos(sway), std::sin(1.7f * sway)) * _wander) * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Fractions carry over: a rate of 10 with steps of 0.016 owes 0.16 each time, so the seventh
    // reaches 1.12, emits one and keeps 0.12. The expired are erased before this to free room
    // under the limit. What the limit refuses is dropped, so no burst follows later.
    _owed = _emitting ? std::clamp<float>(_owed + _rate * seconds, 0, MostParticles) : 0;
    Emit(static_cast<int>(_owed));
    _owed -= std::floor(_owed);
}

void ParticleSystem::Draw(Painter& painter) {
    if (!_sprite)
        return;
    const Rect bounds = _sprite->Bounds();
    _vertices.clear();
    _indices.clear();
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const Color color = Tinted(_color) * Color{1, 1, 1, _alphaOverLife.Evaluate(life)};
        // The sprite's x axis after its turn, scaled by the size; a quarter turn of it serves as
        // the y axis below.
        const Vec2 right =
            Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.size * _sizeOverLife.Evaluate(life);
        const int first = static_cast<int>(_vertices.size());
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 corner = bounds.Min() + uv * bounds.Size();
            _vertices.push_back({particle.position + right * corner.x + Vec2(-right.y, right.x) * corner.y, uv, color});
        }
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Particles are already in world space, hence the identity. The larger end of the size range
    // sets the sharpness: size 2 at 100 pixels per unit gives 0.02.
    painter.DrawTriangles(_sprite->texture.Get(), Mat4(1), _vertices, _indices,
                          std::max(_size.x, _size.y) / _sprite->pixelsPerUnit, GetBlend());
}

} // namespace Engine
