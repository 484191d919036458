/*
 * Finds editor events by their Id and raises them. Everything works on the one list _events:
 * FindEvent searches it in order, and Invoke raises what that finds.
 */
#include "game/graphs/NamedEvents.h"

#include "game/util/Names.h"

namespace Quorvel {

void INamedEventHandler::NamedEvent::Describe(Engine::Type<NamedEvent>& type) {
    type.Field("Id", &NamedEvent::Id).Field("Event", &NamedEvent::Event);
}

// Sorts a copy of the names. The list keeps its own order, which decides between events that share
// an Id.
std::vector<std::string> INamedEventHandler::EventNames() const {
    std::vector<std::string> names;
    names.reserve(_events.size());
    for (const NamedEvent& event : _events)
        names.push_back(event.Id);
    return SortedNames(std::move(names));
}

// The result points into _events and holds only until that list changes.
const INamedEventHandler::NamedEvent* INamedEventHandler::FindEvent(std::string_view name) const {
    for (const NamedEvent& event : _events)
        if (event.Id == name)
            return &event;
    return nullptr;
}

void NamedEventHandler::Describe(Engine::Type<NamedEventHandler>& type) {
    type.Field("Events", &NamedEventHandler::_events)
        .Property("EventNames", &NamedEventHandler::EventNames)
        .Operation("Invoke", &NamedEventHandler::Invoke);
}

void NamedEventHandler::Invoke(const std::string& eventName) {
    // An unknown name is only logged; the caller goes on as usual.
    if (const NamedEvent* named = FindEvent(eventName))
        named->Event.Raise();
    else
        Engine::Log::Warning("Event '{}' doesn't exist in the handler", eventName);
}

} // namespace Quorvel
