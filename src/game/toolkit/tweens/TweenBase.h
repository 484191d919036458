#pragma once

#include "engine/tween/Tween.h"

namespace Pravik::UI {

/// Animates one property between a back state and a forward state. A run can be reversed at any moment:
/// it returns from where it stands, in the share of `duration` that it has to cover.
class TweenBase : public Engine::Component {
public:
    static void Describe(Engine::Type<TweenBase>& type);

    void TweenForward() { Tween(false); }
    virtual void TweenBack() { Tween(true); }
    /// Cancels the run and puts back the initial state, without start or complete events.
    virtual void ResetTween();

    /// Null when there is none.
    virtual Engine::SceneObject* TweenedObject() const = 0;
    virtual void SetTweenedObject(Engine::Ref<Engine::SceneObject> object) = 0;

    /// From 0, back, to 1, forward.
    float Completion() const { return _completion; }

protected:
    void OnValidate() override;
    void OnDisable() override;
    /// A run may live on another object, and must not outlast the component that it calls.
    void Expire() override;

    void Tween(bool reverse);
    void Finish(bool reverse);
    /// Stops the run where it is.
    void Clear();
    /// Makes a value tween part of the run, with the authored ease, delay and overshoot.
    Engine::Tween& Add(Engine::Tween& tween);
    /// Calls `TakeInitialState` the first time only.
    void Prepare();

    virtual void TakeInitialState() {}
    /// The object whose deactivation cuts a run short.
    virtual Engine::SceneObject& CompletionHost() const;
    virtual void StartValueTweens(bool reverse, float seconds) = 0;
    virtual void ApplyEnd(bool reverse) = 0;
    virtual void ApplyReset() { ApplyEnd(true); }

    bool useUnscaledTime = true; // heeded by the kinds that follow a target
    float strength = 10;         // overshoot, in percent
    bool resetOnDisable = true;
    float _completion = 0;

private:
    float duration = 0.3f, delay = 0; // seconds
    Engine::EaseKind easeType = Engine::EaseKind::Linear;
    Engine::EditorEvent<> onStart, onForwardStart, onBackStart, onComplete, onForwardComplete, onBackComplete;
    std::vector<Engine::Ref<Engine::Tween>> _currentTweens;
    bool _prepared = false;
};

} // namespace Pravik::UI
