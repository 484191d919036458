#pragma once

#include "engine/input/InputBinding.h"
#include "engine/scene/Asset.h"

namespace Engine {

class InputAction;

/// What an action tells its listeners. The names are those shown to people, as in "Mouse" and "Position".
struct InputNotice {
    InputAction& action;
    std::string_view device, control;
};

/// Something that the player can mean, whichever controls they mean it with. It starts out disabled.
class InputAction final : public Asset {
public:
    enum class Kind {
        Button,      // starts on a press, is performed as its binding's interaction says, is cancelled on release
        Value,       // starts on leaving zero, is performed on each change, is cancelled back at zero
        PassThrough, // is performed on each change of any binding
    };

    static void Describe(Type<InputAction>& type);

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Of the binding that is pushed furthest; zero while disabled. A button or an axis is in x.
    Vec2 Value() const;

    // For `PlayerInput`. Every action samples before any notifies, so that one enabled by a handler of a press does
    // not hear that same press.
    void Sample(const Input& input, std::string_view scheme);
    void Notify(const Event<const InputNotice&>& also);

    Event<const InputNotice&> Started, Performed, Canceled;

private:
    struct State {
        Vec2 value{0};
        bool changed = false, started = false;
        int taps = 0;
        double lastChange = 0;
    };

    void OnValidate() override;
    /// Whether this press or release performs the action.
    static bool Completes(const InputBinding& binding, State& state);

    Kind _kind = Kind::Button;
    bool _initialStateCheck = false; // a control that is already held counts when the action is enabled
    std::vector<InputBinding> _bindings;

    std::vector<State> _states; // one for each binding
    bool _enabled = false;
};

} // namespace Engine
