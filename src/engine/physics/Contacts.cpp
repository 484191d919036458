/*
 * Keeps the pairs of colliders in contact and tells the handlers on both objects when a contact
 * begins, lasts or ends. Update gathers the present overlaps, ends the contacts that are no longer
 * among them, then goes through the rest. Handlers may end contacts while this runs, so the
 * contact list is searched again after they are called.
 */
#include "engine/physics/Contacts.h"

#include "engine/core/Roster.h"

#include <algorithm>

namespace Engine {

namespace {

void Tell(Collider& collider, void (TriggerHandler::*call)(Collider&), Collider& other) {
    collider.Owner().ForEach<TriggerHandler>(
        [&](TriggerHandler& handler) { Guarded(&collider, [&] { (handler.*call)(other); }); });
}

// A cheap test ahead of the exact one. Rectangles that only touch still meet, so touching shapes
// are not ruled out early.
bool Meet(Rect a, Rect b) {
    return a.x <= b.Max().x && b.x <= a.Max().x && a.y <= b.Max().y && b.y <= a.Max().y;
}

} // namespace

/// A handler may end further contacts, so the search starts afresh after each.
template <class Test>
void Contacts::EndEach(Test isOver) {
    for (auto over = std::ranges::find_if(_contacts, isOver); over != _contacts.end();
         over = std::ranges::find_if(_contacts, isOver)) {
        // Copied and erased before anyone is told, so a handler that ends contacts itself cannot
        // find this pair again or invalidate it.
        const Pair pair = *over;
        _contacts.erase(over);
        Tell(*pair.first, &TriggerHandler::OnTriggerExit, *pair.second);
        Tell(*pair.second, &TriggerHandler::OnTriggerExit, *pair.first);
    }
}

void Contacts::EndAllOf(const Collider& collider) {
    EndEach([&](const Pair& pair) { return pair.first.Get() == &collider || pair.second.Get() == &collider; });
}

void Contacts::FindOverlaps() {
    _placed.clear();
    _overlaps.clear();
    Service<Roster<Collider>>().ForEach([&](Collider& collider) {
        const Shape& shape = collider.WorldShape();
        const Rect bounds = shape.Bounds();
        // Testing only against those placed earlier gives each pair once, earlier collider first.
        // Pairs compare in order, so Update relies on this to recognise a known contact.
        for (const Placed& other : _placed) {
            if ((collider.isTrigger || other.collider->isTrigger) && Meet(bounds, other.bounds) &&
                &collider.Owner() != &other.collider->Owner() && shape.Overlaps(*other.shape))
                _overlaps.push_back({other.collider, collider});
        }
        _placed.push_back({&collider, &shape, bounds});
    });
}

void Contacts::Update(bool tellsStays) {
    FindOverlaps();
    EndEach([&](const Pair& pair) { return std::ranges::find(_overlaps, pair) == _overlaps.end(); });
    for (const Pair& pair : _overlaps) {
        const auto isKnown = [&] { return std::ranges::find(_contacts, pair) != _contacts.end(); };
        // A handler called earlier in this loop may have stopped either collider.
        if (!pair.first->IsRunning() || !pair.second->IsRunning())
            continue;
        const bool begins = !isKnown();
        if (begins)
            _contacts.push_back(pair);
        else if (!tellsStays)
            continue;
        const auto call = begins ? &TriggerHandler::OnTriggerEnter : &TriggerHandler::OnTriggerStay;
        Tell(*pair.first, call, *pair.second);
        // The first side's handler may have ended the contact; the second then hears no enter or
        // stay.
        if (isKnown())
            Tell(*pair.second, call, *pair.first);
    }
}

} // namespace Engine
