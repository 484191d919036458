#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider.h"

namespace Quorvel {

class CableMovementBehaviour;
class CableReceiverBehaviour;

/// Tells its plug which free socket it is over. It shares the plug's object, so that both hear of the release.
class CableHeadBehaviour final : public Engine::Component, public Engine::PressHandler, public Engine::TriggerHandler {
public:
    static void Describe(Engine::Type<CableHeadBehaviour>& type);

    int Id() const { return _id; }
    /// It was let go over a socket, and has not left it since.
    bool IsConnected() const { return _isConnected; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnPointerUp(const Engine::PointerEvent&) override;

    int _id = 0;
    Engine::Ref<CableMovementBehaviour> _head;
    Engine::Vec3 _targetPosition{0};
    bool _isConnected = false;
    Engine::Ref<CableReceiverBehaviour> _cableReceiver;
};

} // namespace Quorvel
