#pragma once

#include "engine/core/Curve.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Camera.h"

namespace Quorvel {

class CableBodyBehaviour;
class CableReceiverBehaviour;

/// A plug to drag. Let go, it snaps into the socket that it is over or springs back.
class CableMovementBehaviour final : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<CableMovementBehaviour>& type);

    /// Where it goes when let go; without a socket it goes back.
    void SetTarget(Engine::Ref<CableReceiverBehaviour> receiver, Engine::Vec3 position);

private:
    void OnUpdate() override;
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void MoveTo(Engine::Vec3 position);

    Engine::Ref<Engine::Transform> _initialPosition;
    float _rightBound = 0, _leftBound = 0; // from the rest place's x
    Engine::Ref<CableBodyBehaviour> _cable;
    float _retractTime = 10;        // seconds
    Engine::Curve _retractionCurve; // 0 where it was dropped, 1 at rest
    Engine::EditorEvent<> _onGrab, _onReleased;
    float _boundLength = 0; // has no effect in play
    Engine::Vec3 _targetPosition{0};
    Engine::Ref<Engine::Camera> _camera; // by default the main one
    Engine::Ref<CableReceiverBehaviour> _cableReceiver;
    float _timePast = 0;
    bool _isReturning = false;
    Engine::Vec3 _startRetractPosition{0};
};

} // namespace Quorvel
