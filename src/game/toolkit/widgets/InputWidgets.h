#pragma once

#include "engine/input/PlayerInput.h"

namespace Quorvel {

/// Under the gamepad, selects the button of its first child; any other scheme clears the selection.
class UIFirstChildSelector final : public Engine::Component {
public:
    static void Describe(Engine::Type<UIFirstChildSelector>& type);

    static bool IsGamepad();
    /// Without children it waits for those that this frame makes.
    void SelectFirstChild();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleSchemeChange(const std::string& scheme);
    void SelectNow();
    Engine::Routine SelectAtEndOfFrame();

    bool _selectOnEnable = true;
};

/// Raises its event at every notification of every action, but for the mouse moving.
class PressAnyKey final : public Engine::Component {
public:
    static void Describe(Engine::Type<PressAnyKey>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Hear(const Engine::InputNotice& notice);

    Engine::EditorEvent<> _onKeyPressed;
    Engine::Ref<Engine::PlayerInput> _heard;
};

} // namespace Quorvel
