#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Renderer.h"
#include <random>

namespace Engine {

/// Small sprites that are born around its object and then drift through the world on their own.
/// A field of two numbers is a range from which each particle draws.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    // These two reach the systems below it too. Living particles outlast a stop.
    void Play() { SetEmitting(true); }
    void Stop() { SetEmitting(false); }
    /// At once, whether or not it is playing.
    void Emit(int count);

    /// How long it emits once started; 0 is until it is stopped.
    float Duration() const { return _duration; }
    int Count() const { return static_cast<int>(_particles.size()); }

    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, angle, spin, phase;
    };

    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetEmitting(bool emitting);
    void Advance(float seconds);
    float Pick(Vec2 range);

    Ref<Sprite> _sprite;
    Color _color;
    bool _emitting = true;
    bool _prewarm = false; // starts as if it had been playing for a while
    float _rate = 10;      // a second
    float _duration = 0;
    int _limit = 200;
    Vec2 _area{0}; // the box in which they are born
    Vec2 _lifetime{1}, _speed{1}, _size{1};
    Vec2 _direction{0, 360}, _spin{0}; // degrees, and degrees a second
    Vec2 _gravity{0};
    float _wander = 0; // how far each sways about its course
    Curve _sizeOverLife{{{0, 1}}}, _alphaOverLife{{{0.6f, 1}, {1, 0}}};

    std::minstd_rand _random; // its own, so that decoration leaves the game's draws alone
    float _owed = 0, _played = 0;
    std::vector<Particle> _particles;
    std::vector<Painter::Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace Engine
