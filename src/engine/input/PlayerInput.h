#pragma once

#include "engine/input/InputAction.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Control schemes, and actions grouped in maps.
class InputActions final : public Asset {
public:
    static void Describe(Type<InputActions>& type);

    OrderedMap<std::vector<std::string>> schemes; // each one's devices, as in "<Gamepad>"
    OrderedMap<std::vector<Ref<InputAction>>> maps;
};

/// Feeds a set of actions from the devices of one control scheme, and switches to the scheme of the device in use.
class PlayerInput final : public Component {
public:
    static void Describe(Type<PlayerInput>& type);

    /// The one that was enabled last; null when none is running.
    static PlayerInput* Current();

    const std::string& CurrentScheme() const { return _scheme; }
    /// Throws on an unknown name.
    void SwitchScheme(const std::string& scheme);
    /// Disables the current map's actions and enables that one's. Throws on an unknown name.
    void SwitchMap(const std::string& map);
    /// Enables the actions of the current map and of the interface's.
    void Activate();

    /// By map and name, as in "UI/Navigate"; null when there is none.
    InputAction* FindAction(std::string_view path) const;

    /// For the frame.
    void Step(const Input& input);

    Event<PlayerInput&> ControlsChanged;
    /// Every notification of every enabled action.
    Event<const InputNotice&> ActionTriggered;

private:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetMapEnabled(const std::string& map, bool enabled);
    void FollowDevice(Device device);

    Ref<InputActions> _actions;
    std::string _scheme, _map;
    std::string _interfaceMap = "UI"; // stays on whichever map is current
};

} // namespace Engine
