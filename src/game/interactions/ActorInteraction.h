#pragma once

#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/graphs/InteractionComponent.h"

namespace Quorvel {

/// An interaction that the current character first walks up to. A walk that is given up starts nothing.
class ActorInteraction final : public InteractionComponent {
public:
    static void Describe(Engine::Type<ActorInteraction>& type);

    void ReadGraph() override;
    /// Sets off even while the game is busy; the graph itself still needs it free on arrival.
    void ForceReadGraph();

private:
    void TriggerInteraction();

    Engine::Ref<Engine::SkeletonAnimation> _skel;
    Engine::Ref<Engine::Collider> _interactionZone;
    bool _orientOnInteract = true;
};

} // namespace Quorvel
