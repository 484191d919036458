/*
 * Tracks the free socket that the plug is over and passes each change to _head through SetTarget.
 * Entering a socket records it, letting go of the pointer turns that into a connection, and
 * leaving the socket clears both.
 */
#include "game/minigames/cables/CableHeadBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/cables/CableMovementBehaviour.h"
#include "game/minigames/cables/CableReceiverBehaviour.h"

namespace Quorvel {

void CableHeadBehaviour::Describe(Engine::Type<CableHeadBehaviour>& type) {
    type.Field("_id", &CableHeadBehaviour::_id)
        .Field("_head", &CableHeadBehaviour::_head)
        .Property("Id", &CableHeadBehaviour::Id)
        .Property("IsConnected", &CableHeadBehaviour::IsConnected);
}

void CableHeadBehaviour::OnTriggerEnter(Engine::Collider& other) {
    auto* socket = other.Owner().Find<CableReceiverBehaviour>();
    if (!socket || socket->IsPlugged())
        return;
    _cableReceiver = socket;
    // Keeps x and y and puts the target at z 0, whatever depth the socket has.
    _targetPosition = {Engine::Vec2(socket->GetTransform().Position()), 0};
    _head->SetTarget(_cableReceiver, _targetPosition);
}

void CableHeadBehaviour::OnTriggerExit(Engine::Collider& other) {
    // When the plug touches two free sockets, the later one replaces the first, so the first one's
    // exit must not clear the target.
    if (!_cableReceiver || &_cableReceiver->Owner() != &other.Owner())
        return;
    _cableReceiver = nullptr;
    _isConnected = false;
    _head->SetTarget(nullptr, _targetPosition);
}

void CableHeadBehaviour::OnPointerUp(const Engine::PointerEvent&) {
    _isConnected = static_cast<bool>(_cableReceiver);
}

} // namespace Quorvel
