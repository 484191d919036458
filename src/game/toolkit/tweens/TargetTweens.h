#pragma once

#include "engine/tween/TransformTweens.h"
#include "game/toolkit/tweens/TweenBase.h"

namespace Pravik::UI {

/// Carries an object to where a target stands when the run starts, and back. Disabling it ends it at the back.
class TargetTween : public TweenBase {
public:
    static void Describe(Engine::Type<TargetTween>& type);

    /// Takes the object's present placement as the back state.
    void CalculateInitialValues();
    /// The target's world scale over the object's; 1 on an axis where the object is scaled to nothing.
    Engine::Vec3 GetScaleRatio() const;

    void ResetTween() override;
    Engine::SceneObject* TweenedObject() const override;
    /// Only an object with a rectangle is taken.
    void SetTweenedObject(Engine::Ref<Engine::SceneObject> object) override;

protected:
    struct Placement {
        Engine::Vec3 position{0};
        Engine::Quat rotation{1, 0, 0, 0};
        Engine::Vec3 scale{1};
    };

    virtual Engine::Space PositionSpace() const { return Engine::Space::World; }
    /// Of the back state; the forward rotation is always the target's in the world.
    virtual Engine::Space RotationSpace() const { return Engine::Space::World; }
    /// Between fixing the ends of a back run and starting it.
    virtual void BeforeBackRun() {}

    void OnCreate() override { Prepare(); }
    /// Only what the three flags allow.
    void Apply(const Placement& placement, Engine::Space rotationSpace);

    Engine::Ref<Engine::Transform> tweenedObject, target;
    Placement _initial;
    bool _canReset = false;

private:
    void OnDisable() override;
    void TakeInitialState() override { CalculateInitialValues(); }
    void StartValueTweens(bool reverse, float seconds) override;
    void ApplyEnd(bool reverse) override;
    Engine::Tween& ApplyParams(Engine::Tween& tween) { return Add(tween).SetUnscaledTime(useUnscaledTime); }
    Engine::Vec3 PositionOf(const Engine::Transform& transform) const;

    bool applyRotation = false, applyPosition = false, applyScale = false;
    Placement _end;
};

/// For rectangles of the interface.
class TweenTo final : public TargetTween {
public:
    static void Describe(Engine::Type<TweenTo>& type);

private:
    void OnStart() override { _canReset = true; }
    Engine::Space PositionSpace() const override;
    Engine::Space RotationSpace() const override { return Engine::Space::Local; }

    bool getPositionAsLocal = false;
};

/// For objects of the world.
class TweenToTransform final : public TargetTween {
public:
    static void Describe(Engine::Type<TweenToTransform>& type);

    void TweenBack() override;

private:
    void OnCreate() override;
    void BeforeBackRun() override;
    void ApplyReset() override;

    bool _startReverseOnTarget = false;
};

} // namespace Pravik::UI
