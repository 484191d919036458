#include "game/minigames/wisps/PlayerHit.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEventSystem.h"
#include "game/minigames/wisps/Targets.h"

namespace Quorvel {

void PlayerHit::Describe(Engine::Type<PlayerHit>& type) {
    type.Field("hitDelay", &PlayerHit::hitDelay)
        .Field("hitRecovery", &PlayerHit::hitRecovery)
        .Field("_OnBonk", &PlayerHit::_OnBonk)
        .Field("_OnBonked", &PlayerHit::_OnBonked)
        .Field("_OnRecovered", &PlayerHit::_OnRecovered)
        .Property("_canBonk", &PlayerHit::_canBonk);
}

void PlayerHit::OnEnable() {
    _canBonk = !_swing; // deactivation cuts a swing short
}

void PlayerHit::OnUpdate() {
    const auto& input = Engine::Service<Engine::Input>();
    if (!_canBonk || !input.WasPointerPressed())
        return;
    Engine::PointerEventSystem::Raycast(input.PointerPosition(), _raycastResults);
    if (_raycastResults.empty())
        return;
    const Engine::SceneObject& tapped = *_raycastResults.front().object;
    _bonkable = dynamic_cast<Engine::Component*>(tapped.Find<IBonkable>());
    if (!_bonkable)
        return;
    _hitPoint = tapped.GetTransform();
    _swing = StartRoutine(Swing());
}

// It recovers whatever goes wrong on the way, or the hammer would be lost for good. The target is called directly,
// not through an event, so its own failures (a zone whose pipe is gone) are caught here.
Engine::Routine PlayerHit::Swing() {
    _canBonk = false;
    Engine::Guarded(this, [this] { RaiseHammer(); });
    co_await Engine::Seconds(hitDelay);
    Engine::Guarded(this, [this] { DropHammer(); });
    co_await Engine::Seconds(hitRecovery);
    _OnRecovered.Raise();
    _canBonk = true;
}

void PlayerHit::RaiseHammer() {
    _OnBonk.Raise(_hitPoint);
    if (auto* freezable = _bonkable.As<IFreezable>())
        freezable->Freeze();
}

void PlayerHit::DropHammer() {
    if (auto* bonkable = _bonkable.As<IBonkable>())
        bonkable->Bonk();
    if (_hitPoint)
        _OnBonked.Raise(_hitPoint);
}

} // namespace Quorvel
