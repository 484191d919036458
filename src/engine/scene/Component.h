#pragma once

#include "engine/core/EditorEvent.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Asset.h"

namespace Engine {

class SceneObject;
class Transform;

/// Behaviour on a scene object. docs/architecture.md gives the order of its calls.
class Component : public Authored {
public:
    using DescribedRoot = Component;
    static void Describe(Type<Component>& type);

    /// Its object's.
    const std::string& Name() const override;
    Object* Narrow(const Wanted& wanted) override;

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return *_transform; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between its `OnEnable` and its `OnDisable`: enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Runs the routine to its first wait. On an inactive object it warns and starts nothing.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    /// In game time. Only destruction prevents it.
    void CallAfter(float seconds, std::function<void()> call);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Ahead of every `OnDisable` of a destruction: where contacts end and waits are let go of.
    virtual void OnBeforeDestroy() {}
    virtual void OnDestroy() {}

    /// A tool of the authors', such as a developer panel. Unless the host is for authors, an object that holds one is
    /// switched off when its life begins or the tool is added, and so is all that it holds, as what opens the panel.
    virtual bool IsForAuthors() const { return false; }

private:
    friend class Lifecycle;
    friend class SceneObject;

    // These two take the component off their list, which is why they cost nothing unless overridden.
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    SceneObject* _owner = nullptr;
    Transform* _transform = nullptr;
    std::array<int, 2> _framePlace{-1, -1}; // in the update and late-update lists
    std::array<bool, 2> _wantsFrame{true, true};
    bool _enabled = true, _created = false, _started = false, _running = false, _dying = false, _hostsRoutines = false;
};

} // namespace Engine
