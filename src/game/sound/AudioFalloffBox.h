#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Curve.h"
#include "engine/physics/Collider.h"

namespace Quorvel {

/// Makes a source louder the nearer a tracked object is to the middle of this object's box.
class AudioFalloffBox final : public Engine::Component, public Engine::TriggerHandler {
public:
    static void Describe(Engine::Type<AudioFalloffBox>& type);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnUpdate() override;
    bool IsTracked(const Engine::Collider& other) const;
    /// 1 at the centre, 0 on the edge and below 0 outside.
    float PositionValue() const;

    Engine::Ref<Engine::Transform> _trackedObject;
    bool _elipsoidInterpolation = false, _useTrigger = false, _resetOnExit = false, _panStereo = false;
    Engine::Curve _falloffCurve{{{0, 0}, {1, 1}}};
    Engine::Ref<Engine::AudioSource> _audioSource;
    float _minVolume = 0, _maxVolume = 1;
    Engine::Ref<Engine::BoxCollider> _box;
    bool _tracking = false;
    Engine::Rect _boxRect; // in the world, as it was when enabled
    Engine::Rect _subRect; // a quarter of it, at the origin
};

} // namespace Quorvel
