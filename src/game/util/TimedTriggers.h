#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvel {

/// Fires an editor event again and again, or once, in game time.
class TimedTriggerBase : public Engine::Component {
public:
    static void Describe(Engine::Type<TimedTriggerBase>& type);

    /// Replaces a running loop.
    void StartLoop();
    void StopLoop();

protected:
    void OnCreate() override;
    virtual float NextWait(bool isFirst) = 0;
    virtual void Fire() = 0;

private:
    Engine::Routine TriggerLoop();

    bool _startOnAwake = true;
    bool _triggerOnce = false;
    Engine::RoutineHandle _triggerLoop;
};

class TimedTrigger final : public TimedTriggerBase {
public:
    static void Describe(Engine::Type<TimedTrigger>& type);

private:
    float NextWait(bool) override { return _delay; }
    void Fire() override { _trigger.Raise(); }

    float _delay = 0; // seconds
    Engine::EditorEvent<> _trigger;
};

class RandomChronoTrigger final : public TimedTriggerBase {
public:
    static void Describe(Engine::Type<RandomChronoTrigger>& type);

private:
    float NextWait(bool isFirst) override;
    void Fire() override { _trigger.Raise(); }

    float _minChrono = 0, _maxChrono = 1; // seconds
    Engine::EditorEvent<> _trigger;
};

} // namespace Quorvel

namespace Pravik::TimeUtils {

/// Starts over from its initial delay whenever it is enabled.
class RandomTimedEvent final : public Quorvel::TimedTriggerBase {
public:
    static void Describe(Engine::Type<RandomTimedEvent>& type);

private:
    void OnEnable() override { StartLoop(); }
    void OnDisable() override { StopLoop(); }
    float NextWait(bool isFirst) override;
    void Fire() override { onTick.Raise(); }

    Engine::EditorEvent<> onTick;
    float initialDelay = 0, minInterval = 0, maxInterval = 0; // seconds
};

} // namespace Pravik::TimeUtils
