/*
 * Drags a cable end with the pointer and, on release, either places it at a stored target or sends
 * it back to rest. SetTarget only stores a receiver and a position; OnPointerUp reads them, so the
 * last call before the release decides. Dragging, snapping and returning all go through MoveTo,
 * which applies the horizontal bounds and then updates the cable's spline.
 */
#include "game/minigames/cables/CableMovementBehaviour.h"

#include "engine/core/Time.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Transform.h"
#include "game/minigames/cables/CableBodyBehaviour.h"
#include "game/minigames/cables/CableReceiverBehaviour.h"

namespace Quorvel {

void CableMovementBehaviour::Describe(Engine::Type<CableMovementBehaviour>& type) {
    type.Field("_initialPosition", &CableMovementBehaviour::_initialPosition)
        .Field("_rightBound", &CableMovementBehaviour::_rightBound)
        .Field("_leftBound", &CableMovementBehaviour::_leftBound)
        .Field("_cable", &CableMovementBehaviour::_cable)
        .Field("_retractTime", &CableMovementBehaviour::_retractTime)
        .Field("_retractionCurve", &CableMovementBehaviour::_retractionCurve)
        .Field("_onGrab", &CableMovementBehaviour::_onGrab)
        .Field("_onReleased", &CableMovementBehaviour::_onReleased)
        .Field("_boundLength", &CableMovementBehaviour::_boundLength)
        .Field("_camera", &CableMovementBehaviour::_camera)
        .Property("_isReturning", &CableMovementBehaviour::_isReturning)
        .Operation("SetTarget", &CableMovementBehaviour::SetTarget);
}

void CableMovementBehaviour::SetTarget(Engine::Ref<CableReceiverBehaviour> receiver, Engine::Vec3 position) {
    _cableReceiver = receiver;
    _targetPosition = position;
}

void CableMovementBehaviour::OnUpdate() {
    if (!_isReturning)
        return;
    _timePast += Engine::Time::Delta();
    // With _retractTime at 10, 2.5 seconds reads the curve at 0.25; a time of 0 reads it at 1
    // instead of dividing by zero. The lerp is unclamped, so a curve value above 1 carries the
    // plug past its rest place.
    const float progress = _retractionCurve.Evaluate(_retractTime > 0 ? _timePast / _retractTime : 1);
    MoveTo(Engine::LerpUnclamped(_startRetractPosition, _initialPosition->Position(), progress));
}

void CableMovementBehaviour::OnPointerDown(const Engine::PointerEvent&) {
    _isReturning = false;
    // OnUpdate adds to this only while returning, so it is still 0 when the release starts the
    // next return.
    _timePast = 0;
    _onGrab.Raise();
}

void CableMovementBehaviour::OnPointerDrag(const Engine::PointerEvent& event) {
    if (!_camera)
        _camera = Engine::Camera::Main();
    MoveTo(_camera->ScreenToWorld(event.position));
    Engine::Service<Engine::Contacts>().CatchUp(); // a flick may be over before the next fixed step
}

void CableMovementBehaviour::OnPointerUp(const Engine::PointerEvent&) {
    // A plug that snaps neither starts a return nor raises _onReleased.
    if (_cableReceiver)
        return MoveTo(_targetPosition);
    _isReturning = true;
    _startRetractPosition = GetTransform().Position();
    _onReleased.Raise();
}

void CableMovementBehaviour::MoveTo(Engine::Vec3 position) {
    const float rest = _initialPosition->Position().x;
    // With rest at 5, _leftBound -2 and _rightBound 3, an x of 1 becomes 3 and 9 becomes 8.
    position.x = position.x < rest + _leftBound ? rest + _leftBound : std::min(position.x, rest + _rightBound);
    GetTransform().SetPosition(position);
    _cable->UpdateSpline(GetTransform());
}

} // namespace Quorvel
