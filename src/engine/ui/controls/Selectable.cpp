/*
 * Keeps a control's looks in step with its state and enters it in the shared `Selection` while it
 * is enabled. Presses, releases and disabling go through `SetPressed`, which tints the face and
 * later gives its colour back. Whether the control is usable is worked out afresh on each call,
 * from its own switch and the canvas groups above it.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/controls/Selection.h"

namespace Engine {

namespace {

constexpr Color PressedTint{0.82f, 0.82f, 0.82f, 1};
constexpr float FadedAlpha = 0.45f;

} // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::IsInteractable, &Selectable::SetInteractable)
        .Field("navigable", &Selectable::_navigable)
        .Field("highlight", &Selectable::_highlight)
        .Field("face", &Selectable::_face)
        .Field("fade", &Selectable::_fade)
        .Property("isSelected", &Selectable::IsSelected)
        .Operation("Select", &Selectable::Select)
        .Operation("Submit", [](Selectable& self) { Selection::Submit(self); });
}

void Selectable::OnEnable() {
    RectTransform::Of(Owner());
    Service<Selection>().Add(*this);
    ShowInteractable();
}

void Selectable::OnDisable() {
    SetPressed(false);
    Service<Selection>().Remove(*this);
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (IsRunning())
        ShowInteractable();
}

void Selectable::ShowInteractable() {
    if (_fade)
        _fade->alpha = _interactable ? 1 : FadedAlpha;
}

bool Selectable::IsUsable() const {
    if (!IsRunning() || !_interactable)
        return false;
    // Climbs from the control's own object to the root; one enabled group that is not interactable
    // is enough to block it.
    for (const SceneObject* object = &Owner(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

void Selectable::Select() {
    Service<Selection>().Select(this);
}

bool Selectable::IsSelected() const {
    return Service<Selection>().Current() == this;
}

void Selectable::ShowHighlight(bool shown) {
    if (_highlight && _highlight->IsActive() != shown)
        _highlight->SetActive(shown);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    SetPressed(IsUsable());
}

void Selectable::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Selectable::SetPressed(bool pressed) {
    // A repeated press ends here, or the darkened colour would be saved as the face's own. A
    // channel at 0.5 shows as 0.41 while pressed, and a colour set during the press is lost on
    // release.
    if (std::exchange(_pressed, pressed) == pressed || !_face)
        return;
    if (pressed)
        _faceColor = _face->color;
    _face->color = pressed ? _faceColor * PressedTint : _faceColor;
}

} // namespace Engine
