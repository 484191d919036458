/*
 * Gives the lesser wisps their states and makes them damageable between Activate and Deactivate.
 * Creation builds the state machine, and each enabling of the object picks a state and then
 * activates the wisp, so OnEnable marks the start of an appearance.
 */
#include "game/minigames/wisps/LesserWisps.h"

#include "game/minigames/wisps/WispStates.h"

namespace Quorvel {

void LesserWisp::Activate() {
    Wisp::Activate();
    SetDamageability(true);
}

void LesserWisp::Deactivate() {
    Wisp::Deactivate();
    SetDamageability(false);
}

void SimpleWisp::OnCreate() {
    LesserWisp::OnCreate();
    _stateMachine.emplace(*this, SimpleWispIdle());
}

void SimpleWisp::OnEnable() {
    _stateMachine.value().ChangeState(typeid(SimpleWispIdle));
    Activate();
}

void HeavyWisp::OnCreate() {
    SimpleWisp::OnCreate();
    // Damage does not add up across appearances: the wisp has to lose all its health before it
    // hides.
    OnDeactivated.Add(this, [this] { _healthHandler->Reset(); });
}

void NinjaWisp::Describe(Engine::Type<NinjaWisp>& type) {
    type.Base<Wisp>()
        .Field("_spawnTreshold", &NinjaWisp::_spawnTreshold)
        .Field("_successiveSpawn", &NinjaWisp::_successiveSpawn);
}

void NinjaWisp::OnCreate() {
    LesserWisp::OnCreate();
    OnActivates.Add(this, [this] { ++_successiveSpawn; });
    _stateMachine.emplace(*this, SimpleWispIdle(), WispExhausted());
}

void NinjaWisp::OnEnable() {
    // Read before this appearance is activated. With a threshold of 2, a count of 0 or 1 gives an
    // ordinary appearance, while 2 gives an exhausted one and restarts the count.
    const bool exhausted = _successiveSpawn >= _spawnTreshold;
    if (exhausted)
        _successiveSpawn = 0;
    _stateMachine.value().ChangeState(exhausted ? typeid(WispExhausted) : typeid(SimpleWispIdle));
    Activate();
}

} // namespace Quorvel
