/*
 * Drives a set of actions from the frame's input and decides which scheme and maps they work
 * under. `OnValidate` fills in missing names, and `OnEnable` makes the component current and turns
 * its maps on. `Step` then follows the device in use, samples every action and lets them notify.
 * Whether an action is enabled is kept in the action itself, so components that share a set of
 * actions also share that state.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>

namespace Engine {

namespace {

// Throws instead of returning null, so some callers use it only to check a name. The result refers
// into `entries`.
template <class T>
const T& Named(const OrderedMap<T>& entries, const std::string& name, std::string_view kind) {
    const auto found = std::ranges::find(entries, name, &OrderedMap<T>::value_type::first);
    if (found == entries.end())
        throw Error("there is no {} \"{}\"", kind, name);
    return found->second;
}

} // namespace

void InputActions::Describe(Type<InputActions>& type) {
    type.Field("schemes", &InputActions::schemes).Field("maps", &InputActions::maps);
}

void PlayerInput::Describe(Type<PlayerInput>& type) {
    type.Field("actions", &PlayerInput::_actions)
        .Field("scheme", &PlayerInput::_scheme)
        .Field("map", &PlayerInput::_map)
        .Field("interfaceMap", &PlayerInput::_interfaceMap);
}

PlayerInput* PlayerInput::Current() {
    return Single<PlayerInput>().Get();
}

void PlayerInput::OnValidate() {
    // The rest of the class uses `_actions` and the first entries without checking them again.
    if (!_actions || _actions->schemes.empty() || _actions->maps.empty())
        throw Error("a PlayerInput needs \"actions\" with a scheme and a map");
    if (_scheme.empty())
        _scheme = _actions->schemes.front().first;
    if (_map.empty())
        _map = _actions->maps.front().first;
}

void PlayerInput::OnEnable() {
    Single<PlayerInput>() = this;
    Activate();
}

void PlayerInput::OnDisable() {
    // A component enabled later may be using the same actions, so one that is no longer current
    // leaves them alone.
    if (Current() != this)
        return;
    Single<PlayerInput>() = nullptr;
    // All maps, not just the current one, since others can have been enabled through their
    // actions.
    for (const auto& [name, actions] : _actions->maps)
        SetMapEnabled(name, false);
}

void PlayerInput::SwitchScheme(const std::string& scheme) {
    // Checked before anything changes, so an unknown name leaves the old scheme in place.
    Named(_actions->schemes, scheme, "control scheme");
    _scheme = scheme;
    ControlsChanged.Raise(*this);
}

void PlayerInput::SwitchMap(const std::string& map) {
    Named(_actions->maps, map, "action map");
    // Off before on: when the old map is also the interface's, or shares actions with the new one,
    // `Activate` turns those back on.
    SetMapEnabled(std::exchange(_map, map), false);
    Activate();
}

void PlayerInput::Activate() {
    SetMapEnabled(_map, true);
    // An empty name means no interface map; a name that the actions lack throws.
    if (!_interfaceMap.empty())
        SetMapEnabled(_interfaceMap, true);
}

void PlayerInput::SetMapEnabled(const std::string& map, bool enabled) {
    for (const Ref<InputAction>& action : Named(_actions->maps, map, "action map"))
        action->SetEnabled(enabled);
}

// "UI/Navigate" splits at 2 into "UI" and "Navigate". Without a slash, `npos + 1` wraps to 0, so
// the whole text has to match both the map and the action.
InputAction* PlayerInput::FindAction(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& [name, actions] : _actions->maps)
        for (const Ref<InputAction>& action : actions)
            if (name == path.substr(0, slash) && action->Name() == path.substr(slash + 1))
                return action.Get();
    return nullptr;
}

void PlayerInput::FollowDevice(Device device) {
    const auto has = [wanted = fmt::format("<{}>", EnumName(device))](const std::vector<std::string>& devices) {
        return std::ranges::find(devices, wanted) != devices.end();
    };
    // A scheme that lists both mouse and keyboard stays put as the player moves between them.
    // Otherwise the first scheme with the device wins, and if none has it, nothing changes.
    if (has(Named(_actions->schemes, _scheme, "control scheme")))
        return;
    for (const auto& [name, devices] : _actions->schemes)
        if (has(devices))
            return SwitchScheme(name);
}

void PlayerInput::Step(const Input& input) {
    // Before the sampling, so the press that causes a switch is already read under the new scheme.
    if (input.UsedDevice())
        Guarded(this, [&] { FollowDevice(*input.UsedDevice()); });
    for (const auto& [name, actions] : _actions->maps)
        for (const Ref<InputAction>& action : actions)
            action->Sample(input, _scheme);
    for (const auto& [name, actions] : _actions->maps)
        for (const Ref<InputAction>& action : actions)
            action->Notify(ActionTriggered);
}

} // namespace Engine
