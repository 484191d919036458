/*
 * Sorts whatever enters a trigger zone against a slanted line, then numbers it around the prop's
 * own order. Entering adds to the dynamic list and switches the component on; each late update
 * files the entries under front or back and renumbers both lists. Leaving takes the entry out of
 * all three lists and switches the component off once the dynamic list is empty. The line is fixed
 * in OnCreate, so later moves of the prop do not shift it.
 */
#include "game/world/depth/DiagonalSorter.h"

#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace Quorvel {
namespace {

/// Gives consecutive orders from `first` on, keeping the drawing order among them.
template <class List>
void Renumber(List& list, int first) {
    // An insertion sort: stable, and without a buffer.
    const auto earlier = [](const auto& a, const auto& b) { return a->Order() < b->Order(); };
    // Everything before next is already sorted; upper_bound finds the place behind equal orders
    // and rotate moves the element there. Orders 5, 3, 5 become 3, 5, 5 with the two fives in
    // their former sequence.
    for (auto next = list.begin(); next != list.end(); ++next)
        std::rotate(std::upper_bound(list.begin(), next, *next, earlier), next, next + 1);
    for (const auto& sortable : list)
        sortable->SetOrder(first++);
}

} // namespace

template <class T>
void DiagonalSorter<T>::Describe(Engine::Type<DiagonalSorter>& type) {
    type.Field(std::is_same_v<T, Engine::Renderer> ? "_selfRenderer" : "_selfGroup", &DiagonalSorter::_self)
        .Field("DiagonalLeft", &DiagonalSorter::_leftOffset)
        .Field("DiagonalRight", &DiagonalSorter::_rightOffset)
        .Property("IsAscending", &DiagonalSorter::IsAscending)
        .Property("_frontRenderers", &DiagonalSorter::_frontRenderers)
        .Property("_backRenderers", &DiagonalSorter::_backRenderers);
}

template <class T>
void DiagonalSorter<T>::OnValidate() {
    if (!_self)
        _self = Owner().template Find<T>();
    const auto* sprite = _self.template As<Engine::SpriteRenderer>();
    // Offsets are derived from the sprite only while both are zero, so values set by hand survive.
    if (sprite && _leftOffset == Engine::Vec2(0) && _rightOffset == Engine::Vec2(0)) {
        const Engine::Rect bounds = sprite->LocalBounds();
        // Measured in world axes from this object's position, because OnCreate merely adds them to
        // that position again.
        _leftOffset = sprite->GetTransform().ToWorld({bounds.Min(), 0}) - GetTransform().Position();
        _rightOffset = sprite->GetTransform().ToWorld({bounds.Max(), 0}) - GetTransform().Position();
    }
}

template <class T>
void DiagonalSorter<T>::OnCreate() {
    const Engine::Vec2 position = GetTransform().Position();
    _diagonalLeft = position + _leftOffset;
    _diagonalRight = position + _rightOffset;
    // IsInFront and IsAscending both count on the left end having the smaller x.
    if (_diagonalLeft.x > _diagonalRight.x)
        std::swap(_diagonalLeft, _diagonalRight);
    SetEnabled(false);
}

template <class T>
void DiagonalSorter<T>::OnTriggerEnter(Engine::Collider& other) {
    if (T* sortable = other.Owner().Find<T>()) {
        // An object with two colliders is listed twice, and each exit takes out one entry.
        _dynamicRenderers.emplace_back(sortable);
        SetEnabled(true);
    }
}

template <class T>
void DiagonalSorter<T>::OnTriggerExit(Engine::Collider& other) {
    const Engine::Ref<T> sortable = other.Owner().Find<T>();
    if (const auto found = std::ranges::find(_dynamicRenderers, sortable); found != _dynamicRenderers.end())
        _dynamicRenderers.erase(found);
    // Cleared from both sides even if another of its colliders is still inside; the entry left in
    // the dynamic list lets the next late update file it again.
    std::erase(_frontRenderers, sortable);
    std::erase(_backRenderers, sortable);
    SetEnabled(!_dynamicRenderers.empty());
}

template <class T>
bool DiagonalSorter<T>::IsInFront(Engine::Vec2 point) const {
    const Engine::Vec2 along = _diagonalRight - _diagonalLeft, toPoint = point - _diagonalLeft;
    // The sign of the cross product tells the side. For a line from (0,0) to (4,2), which ascends,
    // the point (2,0) gives 4*0 - 2*2 = -4: it is below, and so in front.
    const bool above = along.x * toPoint.y - along.y * toPoint.x > 0;
    return above != IsAscending();
}

template <class T>
void DiagonalSorter<T>::OnLateUpdate() {
    // Empty references go first, since the code below dereferences every entry.
    for (List* list : {&_dynamicRenderers, &_frontRenderers, &_backRenderers})
        std::erase(*list, Engine::Ref<T>());

    for (const auto& sortable : _dynamicRenderers) {
        const bool inFront = IsInFront(sortable->GetTransform().Position());
        List& side = inFront ? _frontRenderers : _backRenderers;
        // The side lists persist between frames and the dynamic list may hold duplicates, so an
        // entry is added only if absent.
        if (std::ranges::find(side, sortable) == side.end())
            side.push_back(sortable);
        std::erase(inFront ? _backRenderers : _frontRenderers, sortable);
    }

    const int own = _self->Order();
    // With an own order of 10, two objects behind get 8 and 9, and two in front get 11 and 12.
    Renumber(_backRenderers, own - static_cast<int>(_backRenderers.size()));
    Renumber(_frontRenderers, own + 1);
}

// The member bodies live in this source file, so another T needs its own instantiation here to
// link.
template class DiagonalSorter<Engine::Renderer>;
template class DiagonalSorter<Engine::SortingGroup>;

} // namespace Quorvel
