/*
 * Runs the king's damage window: CheckPanic leads to Panic, which opens him to hits, and a landing
 * hit calls StopPanic, which closes him again. _shouldPanic carries a panic across his
 * disappearances, while the states in WispStates.cpp decide how long he stays out.
 */
#include "game/minigames/wisps/WispKing.h"

#include "game/minigames/wisps/WispStates.h"

namespace Quorvel {

void WispKing::Describe(Engine::Type<WispKing>& type) {
    type.Base<Wisp>()
        .Field("_wispPopulation", &WispKing::_wispPopulation)
        .Property("ShouldPanic", &WispKing::ShouldPanic)
        .Operation("CheckPanic", &WispKing::CheckPanic)
        .Operation("Panicked", &WispKing::Panicked)
        .Operation("Bonk", &WispKing::Bonk);
}

void WispKing::OnCreate() {
    Wisp::OnCreate();
    OnTakesDamage.Add(this, &WispKing::StopPanic);
    _stateMachine.emplace(*this, WispKingIdle(), WispKingPanic(), WispKingStuned());
}

void WispKing::OnEnable() {
    _stateMachine.value().ChangeState(_shouldPanic ? typeid(WispKingPanic) : typeid(WispKingIdle));
    // Hiding from a panic turns damageability off but leaves _shouldPanic set, so it has to be
    // turned on again here.
    if (_shouldPanic)
        SetDamageability(true);
    Activate();
}

void WispKing::Damage(float amount) {
    if (Health() > 0)
        Wisp::Damage(amount);
}

void WispKing::CheckPanic() {
    if (!_wispPopulation->Value().empty())
        return;
    if (_isActive)
        return Panic();
    OnActivated.Remove(this, &WispKing::Panic); // asked twice, he still panics once
    OnActivated.Add(this, &WispKing::Panic);
}

void WispKing::Panic() {
    OnActivated.Remove(this, &WispKing::Panic);
    SetDamageability(true);
    _shouldPanic = true;
    // The panic state measures its stay from this, so time already spent visible must not count.
    _timeVisible = 0;
    PreventStateChange(false);
    _stateMachine.value().ChangeState(typeid(WispKingPanic));
    OnPanic.Raise();
}

void WispKing::StopPanic() {
    _shouldPanic = false;
    SetDamageability(false);
}

} // namespace Quorvel
