/*
 * Forwards each pointer callback to an editor event of its own and drops the `PointerEvent`, so
 * listeners learn what happened but not where.
 */
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Turns what the pointer does to its object into editor events.
class PointerTrigger final : public Component, public HoverHandler, public PressHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    void OnPointerEnter(const PointerEvent&) override { _onEnter.Raise(); }
    void OnPointerExit(const PointerEvent&) override { _onExit.Raise(); }
    // Being a `PressHandler`, this component makes its object take presses even when nobody
    // listens, which keeps them from handlers further up.
    void OnPointerDown(const PointerEvent&) override { _onDown.Raise(); }
    // Raised again in each later frame of a press in which the pointer moves.
    void OnPointerDrag(const PointerEvent&) override { _onDrag.Raise(); }
    void OnPointerUp(const PointerEvent&) override { _onUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { _onClick.Raise(); }

private:
    EditorEvent<> _onEnter, _onExit, _onDown, _onDrag, _onUp, _onClick;
};

} // namespace Engine
