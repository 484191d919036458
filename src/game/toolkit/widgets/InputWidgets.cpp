/*
 * Ties interface components to player input. UIFirstChildSelector listens for scheme changes while
 * enabled and moves the selection to match, and PressAnyKey turns input notices into one event.
 * Both subscribe in OnEnable and unsubscribe in OnDisable, so neither hears anything while
 * disabled.
 */
#include "game/toolkit/widgets/InputWidgets.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Selection.h"
#include "game/core/input/InputManager.h"

namespace Quorvel {

void UIFirstChildSelector::Describe(Engine::Type<UIFirstChildSelector>& type) {
    type.Field("_selectOnEnable", &UIFirstChildSelector::_selectOnEnable)
        .Property("IsGamepad", [](UIFirstChildSelector&) { return IsGamepad(); })
        .Operation("SelectFirstChild", &UIFirstChildSelector::SelectFirstChild);
}

bool UIFirstChildSelector::IsGamepad() {
    return InputManager::Inputs().CurrentScheme() == InputManager::GamepadScheme;
}

void UIFirstChildSelector::OnEnable() {
    InputManager::OnSchemeChanged().Add(this, &UIFirstChildSelector::HandleSchemeChange);
    // A scheme change during the disabled time went unheard, so the current scheme is checked now.
    if (_selectOnEnable)
        SelectFirstChild();
}

void UIFirstChildSelector::OnDisable() {
    InputManager::OnSchemeChanged().RemoveAll(this);
}

void UIFirstChildSelector::SelectFirstChild() {
    if (!IsGamepad())
        return;
    if (Owner().ChildCount() > 0)
        SelectNow();
    else
        StartRoutine(SelectAtEndOfFrame());
}

void UIFirstChildSelector::HandleSchemeChange(const std::string& scheme) {
    if (scheme == InputManager::GamepadScheme)
        SelectNow();
    else
        Engine::Service<Engine::Selection>().Select(nullptr);
}

void UIFirstChildSelector::SelectNow() {
    // The child count is tested again because the end-of-frame wait may still find no children. A
    // first child without a button leaves the selection as it is.
    if (auto* button = Owner().ChildCount() > 0 ? Owner().Child(0).Find<Engine::Button>() : nullptr)
        button->Select();
}

Engine::Routine UIFirstChildSelector::SelectAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    SelectNow();
}

void PressAnyKey::Describe(Engine::Type<PressAnyKey>& type) {
    type.Field("_onKeyPressed", &PressAnyKey::_onKeyPressed);
}

void PressAnyKey::OnEnable() {
    // Kept so that OnDisable unsubscribes from this same object, whatever Inputs returns by then.
    _heard = InputManager::Inputs();
    _heard->ActionTriggered.Add(this, &PressAnyKey::Hear);
}

void PressAnyKey::OnDisable() {
    if (_heard)
        _heard->ActionTriggered.RemoveAll(this);
}

void PressAnyKey::Hear(const Engine::InputNotice& notice) {
    // Only a notice matching both names is dropped; the mouse's other controls still raise the
    // event.
    if (notice.device != "Mouse" || notice.control != "Position")
        _onKeyPressed.Raise();
}

} // namespace Quorvel
