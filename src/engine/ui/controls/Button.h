#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// In a scrolling list, a drag that starts on a button scrolls the list and is no click.
class Button final : public Selectable {
public:
    static void Describe(Type<Button>& type);

    /// Nothing unless it is usable.
    void Click();

    void Submit() override { Click(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> Clicked;

private:
    EditorEvent<> _onClick;
    EditorEvent<> _feedback; // raised first; a template's sound goes here, where an instance's calls leave it be
    bool _scrolled = false;
};

} // namespace Engine
