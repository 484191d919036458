/*
 * Hands a component's switching, routines and frame calls on to the services that run them, and
 * keeps the flags that say what it wants.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace Engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

const std::string& Component::Name() const {
    return _owner ? _owner->Name() : Object::Name();
}

Object* Component::Narrow(const Wanted& wanted) {
    // What the component itself does not satisfy is put to its object.
    return wanted.accepts(*this) ? this : _owner->Narrow(wanted);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Service<Lifecycle>().Sync(*this);
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (!_owner->IsActiveInHierarchy()) {
        Log::Warning("{}: a routine cannot start on an inactive object", Name());
        return {};
    }
    // Lets a component that never started a routine skip the service when routines are stopped by
    // name or all at once.
    _hostsRoutines = true;
    return Service<Routines>().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    if (routine)
        routine->Stop();
}

void Component::StopRoutine(std::string_view name) {
    if (_hostsRoutines && !name.empty())
        Service<Routines>().Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false))
        Service<Routines>().Stop(*this);
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    Service<Routines>().CallAfter(*this, seconds, std::move(call));
}

// An override must not call this, or it takes itself off the list.
void Component::OnUpdate() {
    Service<Lifecycle>().Unlist(*this, Lifecycle::Update);
    _wantsFrame[Lifecycle::Update] = false;
}

void Component::OnLateUpdate() {
    Service<Lifecycle>().Unlist(*this, Lifecycle::LateUpdate);
    _wantsFrame[Lifecycle::LateUpdate] = false;
}

} // namespace Engine
