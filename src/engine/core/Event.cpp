/*
 * Keeps an event's handlers in a copy-on-write list, so that handlers may add or remove others
 * during a raise. Dispatch holds a reference to the list, which makes Edit copy it before changing
 * it. The copies share the Handler objects, so a once handler marked as fired counts as spent in
 * all of them.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

struct EventBase::Handler {
    HandlerId id;
    Handle owner;
    MethodKey key;
    Call call;
    bool once;
    bool fired = false;

    bool IsSpent() const { return (once && fired) || (owner != Handle{} && !owner.Get()); }
};

EventBase::Handlers& EventBase::Edit() {
    if (_handlers.use_count() != 1)
        _handlers = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
    // Must follow the copying above, or it would erase from a list that a raise is still walking.
    std::erase_if(*_handlers, [](const auto& handler) { return handler->IsSpent(); });
    return *_handlers;
}

HandlerId EventBase::Append(const Object* owner, MethodKey key, bool once, Call call) {
    const HandlerId id{++_added};
    Edit().push_back(
        std::make_shared<Handler>(Handler{id, owner ? owner->GetHandle() : Handle{}, key, std::move(call), once}));
    return id;
}

void EventBase::Remove(HandlerId id) {
    std::erase_if(Edit(), [id](const auto& handler) { return handler->id == id; });
}

void EventBase::RemoveAll(const Object* owner) {
    std::erase_if(Edit(), [owner](const auto& handler) { return handler->owner == owner->GetHandle(); });
}

void EventBase::RemoveMethod(const Object* owner, MethodKey key) {
    Handlers& handlers = Edit();
    const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
        return handler->owner == owner->GetHandle() && handler->key == key;
    });
    // The base of a reverse iterator lies one past its element; stepping on first makes it point
    // at the match itself.
    if (found != handlers.rend())
        handlers.erase(std::next(found).base());
}

void EventBase::Dispatch(const void* arguments) const {
    // Holding the list keeps it as it stands, and alive should a handler destroy the event itself.
    const std::shared_ptr<const Handlers> handlers = _handlers;
    if (!handlers)
        return;
    for (const auto& handler : *handlers) {
        if (handler->IsSpent())
            continue;
        // Set before the call, so that a once handler which raises this event again is not run
        // twice.
        handler->fired = true;
        // One handler that fails is logged as the engine's call would log it, and keeps no other from its turn.
        try {
            handler->call(arguments);
        } catch (const std::exception& failure) {
            Log::Failure(handler->owner.Get(), failure);
        }
    }
}

} // namespace Engine
