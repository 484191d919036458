#pragma once

#include "engine/render/GlowLight.h"

namespace Quorvel {

/// Raises a value to a random peak and lets it sink back, once or over and over.
class PulseBase : public Engine::Component {
public:
    static void Describe(Engine::Type<PulseBase>& type);

    /// Also ends the automatic pulsing, until the component is enabled again.
    void PulseOneshot();

    bool Peaking = false;

protected:
    // The pulsed value has three axes; a kind with a single number uses the first.
    virtual Engine::Vec3 Current() const = 0;
    virtual void Apply(Engine::Vec3 value) = 0;
    /// The value at an intensity of 1.
    virtual Engine::Vec3 Unit() const { return Engine::Vec3(1); }

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Engine::Routine PulseForever();
    Engine::Routine Pulse();
    Engine::Routine Cooldown();

    float _lowIntensity = 0, _minPeakIntensity = 0, _maxPeakIntensity = 0;
    float _timeToPeak = 0, _timeToLow = 0;
    bool _autoPulse = false;
    float _minPeakDelay = 0, _maxPeakDelay = 0;
};

class LightPulse final : public PulseBase {
public:
    static void Describe(Engine::Type<LightPulse>& type);

private:
    Engine::Vec3 Current() const override { return Engine::Vec3(_light->intensity); }
    void Apply(Engine::Vec3 value) override { _light->intensity = value.x; }

    Engine::Ref<Engine::GlowLight> _light;
};

/// Intensities are factors on the scale that the object had at first.
class ScalePulse final : public PulseBase {
public:
    static void Describe(Engine::Type<ScalePulse>& type);

private:
    void OnCreate() override { _referenceScale = Current(); }

    Engine::Vec3 Current() const override { return _objectToScale->LocalScale(); }
    void Apply(Engine::Vec3 value) override { _objectToScale->SetLocalScale(value); }
    Engine::Vec3 Unit() const override { return _referenceScale; }

    Engine::Ref<Engine::Transform> _objectToScale;
    Engine::Vec3 _referenceScale{1};
};

} // namespace Quorvel
