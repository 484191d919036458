/*
 * Holds at most one cable head at a time and raises an event when it is taken or leaves. The held
 * head is the only state: both queries are worked out from it, so it must change before an event
 * is raised.
 */
#include "game/minigames/cables/CableReceiverBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "game/minigames/cables/CableHeadBehaviour.h"

namespace Quorvel {

void CableReceiverBehaviour::Describe(Engine::Type<CableReceiverBehaviour>& type) {
    type.Field("_expectedId", &CableReceiverBehaviour::_expectedId)
        .Field("OnPlug", &CableReceiverBehaviour::OnPlug)
        .Field("OnUnPlug", &CableReceiverBehaviour::OnUnPlug)
        .Property("ExpectedId", &CableReceiverBehaviour::ExpectedId)
        .Property("IsPlugged", &CableReceiverBehaviour::IsPlugged)
        .Property("IsWellPlugged", &CableReceiverBehaviour::IsWellPlugged);
}

bool CableReceiverBehaviour::IsPlugged() const {
    return static_cast<bool>(_pluggedCableHead);
}

bool CableReceiverBehaviour::IsWellPlugged() const {
    return _pluggedCableHead && _pluggedCableHead->Id() == _expectedId;
}

// Asks on every contact, not just the first, because a head may become connected while already
// inside. Once one is held, others are ignored and OnPlug is not raised again.
void CableReceiverBehaviour::OnTriggerStay(Engine::Collider& other) {
    auto* head = IsPlugged() ? nullptr : other.Owner().Find<CableHeadBehaviour>();
    if (!head || !head->IsConnected())
        return;
    _pluggedCableHead = head;
    OnPlug.Raise(IsWellPlugged());
}

void CableReceiverBehaviour::OnTriggerExit(Engine::Collider& other) {
    // Another object leaving the trigger must not unplug the held head.
    if (!_pluggedCableHead || &_pluggedCableHead->Owner() != &other.Owner())
        return;
    _pluggedCableHead = nullptr;
    OnUnPlug.Raise(false);
}

} // namespace Quorvel
