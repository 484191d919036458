#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A panel's say in the selection, for as long as it is running. Of several, the last enabled is asked first.
class FocusScope final : public Component {
public:
    static void Describe(Type<FocusScope>& type);

private:
    friend class Selection;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Selectable> _first;      // where the selection starts; by default the first control below
    bool _modal = true;          // the selection cannot leave it, and cancelling goes no further
    EditorEvent<> _onCancel;     // the escape key or the gamepad's east button
    Ref<Selectable> _last;       // where the selection returns to when a panel in front closes
    std::int64_t _enabledIn = 0; // frame
};

/// The control that keys and gamepads act on, as `Service<Selection>()`. It follows the actions "UI/Navigate",
/// "UI/Submit" and "UI/Cancel". While it is being steered, it rests on a control whenever one can be reached,
/// highlighted and scrolled into view.
class Selection {
public:
    /// Null when there is none.
    Selectable* Current() const { return _current.Get(); }
    /// Null clears it.
    void Select(Selectable* control);
    /// To the nearest control that way; `direction` is a unit along one axis.
    void Move(Vec2 direction);

    /// As the submit button does: nothing while a canvas in front covers the control.
    static void Submit(Selectable& control);

    // For the rest of ui/.
    void Step();
    void Add(Selectable& control) { _controls.emplace_back(control); }
    void Remove(Selectable& control);

private:
    friend class FocusScope;

    bool CanReach(const Selectable& control) const;
    Selectable* StartingPoint() const;
    /// The push that is due in this frame, with its repeats; zero when none is.
    Vec2 ReadPush();
    void Cancel();
    void Show();

    std::vector<Ref<Selectable>> _controls;
    std::vector<Ref<FocusScope>> _scopes;
    Ref<Selectable> _current;
    std::int64_t _selectedIn = 0; // frame
    bool _steered = false, _byGamepad = false, _revealed = false;
    bool _submitHeld = false, _cancelHeld = false;
    Vec2 _heldDirection{0};
    double _nextRepeat = 0;
};

} // namespace Engine
