#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A component that inherits this hears when the selectable on its object gains and loses the selection.
class SelectionHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~SelectionHandler() = default;
};

/// A control that answers the pointer and that the selection can rest on.
class Selectable : public Component, public PressHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own switch; the canvas groups around it have their say in `IsUsable`.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsUsable() const;
    /// Whether sticks and arrow keys can reach it.
    bool IsNavigable() const { return _navigable && IsUsable(); }

    void Select();
    bool IsSelected() const;

    // For `Selection`.
    virtual void Submit() {}
    /// `direction` is a unit along one axis. True when it used the push itself, and the selection stays.
    virtual bool Push([[maybe_unused]] Vec2 direction) { return false; }
    /// While it is selected, keys are letters and do not steer.
    virtual bool TakesKeyboard() const { return false; }
    void ShowHighlight(bool shown);

    // Overrides must call these.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    // And these.
    void OnEnable() override;
    void OnDisable() override;

    /// From a press that it answered until the release.
    bool IsPressed() const { return _pressed; }
    void SetPressed(bool pressed);

private:
    void ShowInteractable();

    bool _interactable = true, _navigable = true;
    Ref<SceneObject> _highlight; // active while the selection is on it and is being steered
    Ref<Graphic> _face;          // darkened while pressed
    Ref<CanvasGroup> _fade;      // pale while not interactable
    Color _faceColor;
    bool _pressed = false;
};

} // namespace Engine
