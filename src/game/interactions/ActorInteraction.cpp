/*
 * Brings the current character to the actor, turns the two towards each other and then starts the
 * graph. ReadGraph asks for a free game first, ForceReadGraph does not, and both meet in
 * TriggerInteraction, at once or after the walk.
 */
#include "game/interactions/ActorInteraction.h"

#include "game/core/Blackboard.h"
#include "game/world/characters/PlayerController.h"

namespace Quorvel {

void ActorInteraction::Describe(Engine::Type<ActorInteraction>& type) {
    type.Base<InteractionComponent>()
        .Field("_skel", &ActorInteraction::_skel)
        .Field("_interactionZone", &ActorInteraction::_interactionZone)
        .Field("_orientOnInteract", &ActorInteraction::_orientOnInteract)
        .Operation("ForceReadGraph", &ActorInteraction::ForceReadGraph);
}

void ActorInteraction::ReadGraph() {
    if (Blackboard::Instance().IsAvailable())
        ForceReadGraph();
}

void ActorInteraction::ForceReadGraph() {
    PlayerController* character = PlayerController::Current();
    if (!character)
        return;
    const Engine::Vec2 position = character->GetTransform().Position();
    if (_interactionZone->Contains(position))
        return TriggerInteraction();
    // The actor can be gone when the walk ends, so the callback checks its reference.
    character->MoveTo({_interactionZone->ClosestPoint(position), 0}, [self = Engine::Ref(this)] {
        if (self)
            self->TriggerInteraction();
    });
}

void ActorInteraction::TriggerInteraction() {
    const Engine::Ref character = PlayerController::Current();
    const Engine::Vec2 toActor = GetTransform().Position() - character->GetTransform().Position();
    character->SetCurrentDirection(toActor);
    if (_orientOnInteract && _skel) {
        const Engine::Vec2 scale = _skel->Scale();
        // With the actor at x 2 and the character at 5, toActor.x is -3 and the scale turns
        // positive; from 0 it is 2 and turns negative. The absolute value keeps repeated use from
        // flipping it back.
        _skel->SetScale({std::abs(scale.x) * (toActor.x <= 0 ? 1.f : -1.f), scale.y});
    }
    // Named with its class, since a plain call would come back to the override above. It checks
    // the game state again.
    InteractionComponent::ReadGraph();
}

} // namespace Quorvel
