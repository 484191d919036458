#pragma once

#include "engine/input/Raycaster.h"

namespace Quorvel {

using TransformEvent = Engine::EditorEvent<Engine::Ref<Engine::Transform>>;

/// Swings the hammer at the front-most object under a press, if that can be bonked. One swing at a time.
class PlayerHit final : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerHit>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;
    Engine::Routine Swing();
    void RaiseHammer();
    void DropHammer();

    float hitDelay = 0;    // seconds from the tap to the hit
    float hitRecovery = 0; // and from there until the next tap counts
    // Named as content names them.
    TransformEvent _OnBonk, _OnBonked;  // NOLINT(bugprone-reserved-identifier)
    Engine::EditorEvent<> _OnRecovered; // NOLINT(bugprone-reserved-identifier)

    std::vector<Engine::PointerHit> _raycastResults;
    Engine::Ref<Engine::Component> _bonkable;
    bool _canBonk = true;
    Engine::Ref<Engine::Transform> _hitPoint;
    Engine::RoutineHandle _swing;
};

} // namespace Quorvel
