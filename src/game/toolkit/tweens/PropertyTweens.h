#pragma once

#include "engine/ui/Graphic.h"
#include "game/toolkit/tweens/TweenBase.h"

namespace Pravik::UI {

/// Reports a number that runs between two values.
class TweenFloatEvent final : public TweenBase {
public:
    static void Describe(Engine::Type<TweenFloatEvent>& type);

    void UpdateValue(float value);

    Engine::SceneObject* TweenedObject() const override { return nullptr; }
    void SetTweenedObject(Engine::Ref<Engine::SceneObject>) override {}

private:
    Engine::SceneObject& CompletionHost() const override { return Owner(); }
    void StartValueTweens(bool reverse, float seconds) override;
    void ApplyEnd(bool reverse) override { UpdateValue(reverse ? fromValue : toValue); }
    void ApplyReset() override { UpdateValue(0); }

    Engine::EditorEvent<float> onFloatChanged;
    float fromValue = 0, toValue = 0;
    float _currentValue = 0;
};

/// A kind that animates one component of `tweenedObject`.
template <class Animated>
class ComponentTween : public TweenBase {
public:
    Engine::SceneObject* TweenedObject() const override { return tweenedObject ? &tweenedObject->Owner() : nullptr; }

    /// An object without such a component is ignored.
    void SetTweenedObject(Engine::Ref<Engine::SceneObject> object) override {
        if (auto* animated = object->Find<Animated>())
            tweenedObject = animated;
    }

protected:
    void OnValidate() override {
        TweenBase::OnValidate();
        if (tweenedObject.GetHandle() == Engine::Handle{})
            SetTweenedObject(Owner());
    }

    Engine::Ref<Animated> tweenedObject;
};

/// Turns by `rotationDelta`, the whole way even when that is more than half a turn.
class TweenRotation final : public ComponentTween<Engine::Transform> {
public:
    static void Describe(Engine::Type<TweenRotation>& type);

private:
    void OnCreate() override { Prepare(); }
    void TakeInitialState() override { _initialRotation = tweenedObject->LocalEulerAngles(); }
    Engine::SceneObject& CompletionHost() const override { return Owner(); }
    void StartValueTweens(bool reverse, float seconds) override;
    void ApplyEnd(bool reverse) override;

    Engine::Vec3 rotationDelta{0}; // degrees
    Engine::Vec3 _initialRotation{0};
    Engine::Vec3 _turned{0}; // from the initial angles; a transform forgets its whole turns
};

/// Grows by `scaleDelta`. Disabling it snaps it back and raises the back events, whatever `resetOnDisable` says.
class TweenScale final : public ComponentTween<Engine::Transform> {
public:
    static void Describe(Engine::Type<TweenScale>& type);

private:
    void OnStart() override { Prepare(); }
    void OnDisable() override { Finish(true); }
    void TakeInitialState() override { _initialScale = tweenedObject->LocalScale(); }
    void StartValueTweens(bool reverse, float seconds) override;
    void ApplyEnd(bool reverse) override;
    Engine::Vec3 EndScale(bool reverse) const { return reverse ? _initialScale : _initialScale + scaleDelta; }

    Engine::Vec3 scaleDelta{0};
    Engine::Vec3 _initialScale{1};
};

class TweenUiColor final : public ComponentTween<Engine::Graphic> {
public:
    static void Describe(Engine::Type<TweenUiColor>& type);

private:
    void OnStart() override { Prepare(); }
    void TakeInitialState() override { _initialColor = tweenedObject->color; }
    void StartValueTweens(bool reverse, float seconds) override;
    void ApplyEnd(bool reverse) override;
    Engine::Color ForwardColor(Engine::Color from) const;

    Engine::Color targetColor;
    bool tweenColor = true; // takes the target's alpha too
    bool tweenAlpha = true;
    Engine::Color _initialColor;
};

} // namespace Pravik::UI
