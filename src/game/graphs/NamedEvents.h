#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// A holder of editor events that graphs fire by name.
class INamedEventHandler {
public:
    struct NamedEvent {
        static void Describe(Engine::Type<NamedEvent>& type);

        std::string Id;
        Engine::EditorEvent<> Event;
    };

    const std::vector<NamedEvent>& Events() const { return _events; }
    std::vector<std::string> EventNames() const;
    /// The first with that name; null when there is none.
    const NamedEvent* FindEvent(std::string_view name) const;

protected:
    virtual ~INamedEventHandler() = default;

    std::vector<NamedEvent> _events;
};

class NamedEventHandler final : public Engine::Component, public INamedEventHandler {
public:
    static void Describe(Engine::Type<NamedEventHandler>& type);

    void Invoke(const std::string& eventName);
};

} // namespace Quorvel
