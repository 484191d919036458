/*
 * Turns presses into clicks, or hands them over to a scroll view above. Once a drag strays too
 * far, the button lets go and the view receives a press of its own, then the drags and the
 * release.
 */
#include "engine/ui/controls/Button.h"

#include "engine/render/Camera.h"
#include "engine/ui/controls/ScrollView.h"

namespace Engine {

namespace {

constexpr float TapWobble = 0.03f; // of the screen's height; a small finger never keeps still

} // namespace

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>()
        .Field("onClick", &Button::_onClick)
        .Field("feedback", &Button::_feedback)
        .Operation("Click", &Button::Click);
}

void Button::Click() {
    if (!IsUsable())
        return;
    _feedback.Raise();
    Clicked.Raise();
    _onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    _scrolled = false;
}

void Button::OnPointerDrag(const PointerEvent& event) {
    auto* list = Owner().FindAbove<ScrollView>();
    if (!list)
        return;
    // On a screen 1080 pixels high the drag has to pass 32.4 pixels. It is measured from the
    // press, so slow drags count too.
    if (!_scrolled && glm::distance(event.position, event.pressPosition) > TapWobble * ScreenSize().y) {
        _scrolled = true;
        SetPressed(false);
        list->OnPointerDown(event);
    }
    if (_scrolled)
        list->OnPointerDrag(event);
}

void Button::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    // `_scrolled` stays set until the next press, so a click reported after the release is still
    // ignored.
    if (auto* list = _scrolled ? Owner().FindAbove<ScrollView>() : nullptr)
        list->OnPointerUp(event);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!_scrolled)
        Click();
}

} // namespace Engine
