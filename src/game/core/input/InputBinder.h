#pragma once

#include "engine/input/InputAction.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// Raises an editor event when an action is performed. The scheme counts only at enabling and disabling, and both act
/// on the action itself, which its other users share.
class InputBinder final : public Engine::Component {
public:
    static void Describe(Engine::Type<InputBinder>& type);

    bool IsAllowed() const;

private:
    void OnEnable() override { EnableBinding(); }
    void OnDisable() override { DisableBinding(); }

    void EnableBinding();
    void DisableBinding();
    void DispatchBinding() { _binding.Raise(); }

    std::string _scheme = "Any";
    Engine::Ref<Engine::InputAction> _input;
    Engine::EditorEvent<> _binding;
    bool _active = false;
};

} // namespace Quorvel
