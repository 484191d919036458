/*
 * Decides when a wisp hides again, by comparing its visible time with the visibility duration or,
 * for the stunned king, by waiting for OnTookDamage. With a duration of 2, an idle wisp hides
 * after 2, an exhausted one at 8 and the panicking king at 1.
 */
#include "game/minigames/wisps/WispStates.h"

namespace Quorvel {

void SimpleWispIdle::Update() {
    if (_controller->TimeVisible() > _controller->Parameters().VisibilityDuration())
        _controller->Deactivate();
}

void WispExhausted::Update() {
    if (_controller->TimeVisible() >= 4 * _controller->Parameters().VisibilityDuration())
        _controller->Deactivate();
}

void WispKingPanic::Enter(Wisp& controller) {
    State::Enter(controller);
    _panicExit = controller.OnTakesDamage.Add(&controller, [this] {
        // The lock on state changes is lifted first, so that the stun can take over.
        _stateMachine->PreventStateChange = false;
        _stateMachine->ChangeState(typeid(WispKingStuned));
    });
}

void WispKingPanic::Update() {
    if (_controller->TimeVisible() < _controller->Parameters().VisibilityDuration() / 2)
        return;
    _controller->Deactivate();
    _controller->SetDamageability(false);
}

// Without this, a hit taken in a later state would still force the stun.
void WispKingPanic::Exit() {
    _controller->OnTakesDamage.Remove(_panicExit);
}

void WispKingStuned::Enter(Wisp& controller) {
    State::Enter(controller);
    _runAway = controller.OnTookDamage.Add(&controller, &Wisp::Deactivate);
}

void WispKingStuned::Exit() {
    _controller->OnTookDamage.Remove(_runAway);
}

} // namespace Quorvel
