/*
 * Passes an input action on to an editor event while the component is enabled, provided the scheme
 * matched when it was enabled.
 */
#include "game/core/input/InputBinder.h"

#include "game/core/input/InputManager.h"

namespace Quorvel {

void InputBinder::Describe(Engine::Type<InputBinder>& type) {
    type.Field("_scheme", &InputBinder::_scheme)
        .Field("_input", &InputBinder::_input)
        .Field("_binding", &InputBinder::_binding)
        .Property("IsAllowed", &InputBinder::IsAllowed);
}

bool InputBinder::IsAllowed() const {
    return _scheme == "Any" || _scheme == InputManager::Inputs().CurrentScheme();
}

void InputBinder::EnableBinding() {
    if (!IsAllowed())
        return;
    _active = true;
    _input->SetEnabled(true);
    _input->Performed.Add(this, &InputBinder::DispatchBinding);
}

void InputBinder::DisableBinding() {
    _input->Performed.Remove(this, &InputBinder::DispatchBinding);
    // _active covers a scheme that changed in between: enabled under "Gamepad" and disabled under
    // "PointAndClick", IsAllowed is false, yet the action is still switched off.
    if (std::exchange(_active, false) || IsAllowed())
        _input->SetEnabled(false);
}

} // namespace Quorvel
