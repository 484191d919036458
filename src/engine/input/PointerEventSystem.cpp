/*
 * Finds what lies under the pointer each frame and tells the handlers there about it. `Step`
 * updates the shared `_event`, raycasts, and then handles hovering, press or drag, release and
 * scroll in that order, so an object hears that the pointer entered before it is pressed.
 * `_hovered` and `_pressed` last from frame to frame. Handlers may call back into this class, so
 * both are changed before the calls that report the change.
 */
#include "engine/input/PointerEventSystem.h"

#include "engine/core/Roster.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <tuple>

namespace Engine {

namespace {

// Reaches every running `Handler` on this one object, not on its parents. A null object is
// ignored, so callers can pass on the result of a search unchecked.
template <class Handler>
void Send(SceneObject* object, void (Handler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (!object)
        return;
    object->ForEach<Component>([&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsRunning())
            Guarded(&component, [&] { (handler->*call)(event); });
    });
}

/// The nearest object, from this one up, with a running `Handler`.
template <class Handler>
SceneObject* Taker(SceneObject* object) {
    const auto handles = [](const auto& component) {
        return component->IsRunning() && dynamic_cast<Handler*>(component.get());
    };
    while (object && std::ranges::none_of(object->Components(), handles))
        object = object->Parent();
    return object;
}

// Layer decides first, then order, then the smaller depth: within a layer, order 2 at depth 5 is
// in front of order 1 at depth 0.
bool IsInFront(const PointerHit& a, const PointerHit& b) {
    return std::tuple(a.layer, a.order, -a.depth) > std::tuple(b.layer, b.order, -b.depth);
}

} // namespace

PointerEventSystem* PointerEventSystem::Current() {
    PointerEventSystem* first = nullptr;
    Service<Roster<PointerEventSystem>>().ForEach([&](PointerEventSystem& system) { first = first ? first : &system; });
    return first;
}

void PointerEventSystem::OnEnable() {
    Service<Roster<PointerEventSystem>>().Add(*this);
}

void PointerEventSystem::OnDisable() {
    Service<Roster<PointerEventSystem>>().Remove(*this);
    _hits.clear();
    // With nothing in front, the pressed object gets its release but no click, and `Hover` then
    // sends an exit to all that were hovered.
    Release(nullptr);
    Hover(nullptr);
}

void PointerEventSystem::Raycast(Vec2 screen, std::vector<PointerHit>& hits) {
    hits.clear();
    Service<Roster<Raycaster>>().ForEach([&](Raycaster& raycaster) { raycaster.Raycast(screen, hits); });
    // An insertion sort, since the library's stable one allocates.
    for (auto hit = hits.begin(); hit != hits.end(); ++hit)
        std::rotate(std::lower_bound(hits.begin(), hit, *hit, IsInFront), hit, hit + 1);
}

void PointerEventSystem::Step(const Input& input) {
    // Taken before the position is overwritten.
    _event.delta = input.PointerPosition() - _event.position;
    _event.position = input.PointerPosition();
    _event.scroll = input.Scroll();
    _hits.clear();
    // Without a pointer nothing is in front, so hovered objects are left, but a press goes on.
    if (input.HasPointer())
        Raycast(_event.position, _hits);
    SceneObject* front = _hits.empty() ? nullptr : _hits.front().object.Get();

    Hover(front);
    if (input.WasPointerPressed()) {
        _event.pressPosition = _event.position;
        Guarded(this, [&] { Pressed.Raise(front); });
        // Looked up after `Pressed`, so a component that its listeners stop no longer takes the
        // press.
        _pressed = Taker<PressHandler>(front);
        Send(_pressed.Get(), &PressHandler::OnPointerDown, _event);
    } else if (_event.delta != Vec2(0)) {
        // Goes to the object that took the press even when the pointer is elsewhere, and never in
        // the frame of the press itself.
        Send(_pressed.Get(), &PressHandler::OnPointerDrag, _event);
    }
    if (input.WasPointerReleased())
        Release(front);
    if (_event.scroll != Vec2(0))
        Send(Taker<ScrollHandler>(front), &ScrollHandler::OnPointerScroll, _event);
}

void PointerEventSystem::Hover(SceneObject* front) {
    const auto isLeft = [&](const Ref<SceneObject>& object) {
        return !object || !front || !front->IsOrIsBelow(*object);
    };
    // Searches from the start after each exit, because a handler may change `_hovered` and
    // invalidate the iterator.
    for (auto left = std::ranges::find_if(_hovered, isLeft); left != _hovered.end();
         left = std::ranges::find_if(_hovered, isLeft)) {
        SceneObject* object = left->Get();
        _hovered.erase(left);
        Send(object, &HoverHandler::OnPointerExit, _event);
    }
    // From the front object upwards, so a child enters before its parent. Moving between two
    // children sends nothing to the parent they share, which is still in the list.
    for (SceneObject* object = front; object; object = object->Parent()) {
        if (std::ranges::find(_hovered, Ref(object)) == _hovered.end()) {
            _hovered.emplace_back(object);
            Send(object, &HoverHandler::OnPointerEnter, _event);
        }
    }
}

void PointerEventSystem::Release(SceneObject* front) {
    SceneObject* pressed = std::exchange(_pressed, nullptr).Get();
    // Decided before `OnPointerUp`, so a handler that hides the object there still gets its click.
    // Pressing a button's label and releasing on its edge counts, as both lead to the same taker.
    const bool clicks = pressed == Taker<PressHandler>(front);
    Send(pressed, &PressHandler::OnPointerUp, _event);
    if (clicks)
        Send(pressed, &PressHandler::OnPointerClick, _event);
}

} // namespace Engine
