/*
 * Turns the values of an action's bindings into `Started`, `Performed` and `Canceled`.
 * `OnValidate` resolves the bindings and gives each a state at the same index, which the other
 * methods rely on. `Sample` then stores new values and marks the changes, and `Notify` uses up
 * those marks and raises the events. Each binding goes through its own cycle, so two that are held
 * together start and cancel separately.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

constexpr double LongestTapPause = 0.75; // seconds that a tap may last, and that may pass between two

} // namespace

void InputAction::Describe(Type<InputAction>& type) {
    type.Field("kind", &InputAction::_kind)
        .Field("initialStateCheck", &InputAction::_initialStateCheck)
        .Field("bindings", &InputAction::_bindings)
        .Property("enabled", &InputAction::IsEnabled)
        .Property("value", &InputAction::Value);
}

void InputAction::OnValidate() {
    for (InputBinding& binding : _bindings)
        binding.Resolve();
    _states.assign(_bindings.size(), {});
}

void InputAction::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    // Drops the press and the taps in progress without raising `Canceled`. A kept value makes a
    // control that is already held look unchanged, so it must be let go and pressed again; a zero
    // makes the next `Sample` see it as a change.
    for (State& state : _states)
        state = {.value = _initialStateCheck ? Vec2(0) : state.value};
}

Vec2 InputAction::Value() const {
    Vec2 strongest(0);
    for (const State& state : _states)
        if (_enabled && glm::length(state.value) > glm::length(strongest))
            strongest = state.value;
    return strongest;
}

void InputAction::Sample(const Input& input, std::string_view scheme) {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        // A binding outside the scheme reads as zero, so switching schemes during a press ends
        // that press.
        const Vec2 value = _bindings[i].BelongsTo(scheme) ? _bindings[i].Read(input) : Vec2(0);
        // The exchange comes before the test of `_enabled`, so values are tracked while disabled
        // too.
        _states[i].changed = std::exchange(_states[i].value, value) != value && _enabled;
    }
}

void InputAction::Notify(const Event<const InputNotice&>& also) {
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        State& state = _states[i];
        if (!std::exchange(state.changed, false))
            continue;
        const InputNotice notice{*this, _bindings[i].DeviceName(), _bindings[i].ControlName()};
        const auto raise = [&](const Event<const InputNotice&>& event) {
            Guarded(this, [&] { event.Raise(notice); });
            Guarded(this, [&] { also.Raise(notice); });
        };
        if (_kind == Kind::PassThrough) {
            raise(Performed);
            continue;
        }
        // A button going 0.3, 0.6, 0.8 switches once, at 0.6. A `Value` action going 0, 0.3, 0.6
        // starts at 0.3 and is performed at both, then is only cancelled at 0.
        const bool held = _kind == Kind::Button ? glm::length(state.value) >= 0.5f : state.value != Vec2(0);
        const bool switched = std::exchange(state.started, held) != held;
        if (switched && held)
            raise(Started);
        if (_kind == Kind::Button ? switched && Completes(_bindings[i], state) : held)
            raise(Performed);
        if (switched && !held)
            raise(Canceled);
    }
}

// Called only when the button has switched, so `started` tells a press from a release.
bool InputAction::Completes(const InputBinding& binding, State& state) {
    if (binding.GetInteraction() != InputBinding::Interaction::MultiTap)
        return state.started == (binding.GetInteraction() == InputBinding::Interaction::Press);
    // For two taps, a press at 5.0 s, a release at 5.1, a press at 5.3 and a release at 5.4
    // complete on the last. Holding or pausing for longer than the limit resets the count.
    if (Time::UnscaledNow() - std::exchange(state.lastChange, Time::UnscaledNow()) > LongestTapPause) {
        state.taps = 0;
        return false;
    }
    if (state.started || ++state.taps < binding.TapCount())
        return false;
    state.taps = 0;
    return true;
}

} // namespace Engine
