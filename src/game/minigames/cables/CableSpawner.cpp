/*
 * Shuffles cables and receivers separately and places them by index, so entries with the same
 * index end up across from each other. OnCreate checks the list sizes first, then deals the
 * receivers again until at most one pair matches by id, and only then moves anything.
 */
#include "game/minigames/cables/CableSpawner.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/cables/CableHeadBehaviour.h"
#include "game/minigames/cables/CableReceiverBehaviour.h"

namespace Quorvel {

namespace {

using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

// Bounds the redealing, since some sets can never pass: if all ids are equal, two or more cables
// always match.
constexpr int MostDeals = 1000;

// Takes its list by value and empties that copy, so the component's own lists keep their order.
// The draw relies on Range leaving out its upper bound, as end() is no element.
Objects Shuffle(Objects left) {
    Objects shuffled;
    while (!left.empty()) {
        const auto drawn = left.begin() + Engine::Random::Range(0, static_cast<int>(left.size()));
        shuffled.push_back(*drawn);
        left.erase(drawn);
    }
    return shuffled;
}

// Needs at least as many receivers as cables. It runs for the first deal too, so a missing
// component throws before any object is moved.
int CountAcross(const Objects& cables, const Objects& receivers) {
    int count = 0;
    for (std::size_t i = 0; i < cables.size(); ++i) {
        const auto* head = cables[i]->FindBelow<CableHeadBehaviour>();
        const auto* socket = receivers[i]->FindBelow<CableReceiverBehaviour>();
        if (!head || !socket)
            throw Engine::Error(
                "Each of _cables needs a CableHeadBehaviour, and of _receivers a CableReceiverBehaviour");
        count += head->Id() == socket->ExpectedId();
    }
    return count;
}

} // namespace

void CableSpawner::Describe(Engine::Type<CableSpawner>& type) {
    type.Field("_cables", &CableSpawner::_cables)
        .Field("_cablesSpawns", &CableSpawner::_cablesSpawns)
        .Field("_receivers", &CableSpawner::_receivers)
        .Field("_receiverSpawns", &CableSpawner::_receiverSpawns);
}

void CableSpawner::OnCreate() {
    if (std::min({_receivers.size(), _cablesSpawns.size(), _receiverSpawns.size()}) < _cables.size())
        throw Engine::Error("_receivers, _cablesSpawns and _receiverSpawns each need an entry for every cable");
    const Objects cables = Shuffle(_cables);
    Objects receivers = Shuffle(_receivers);
    for (int deals = 1; CountAcross(cables, receivers) > 1; ++deals) {
        if (deals == MostDeals) {
            Engine::Log::Warning("{} found no deal that keeps the cables from facing their sockets", Name());
            break;
        }
        // Redealing one side is enough, as only the pairing counts. Receivers beyond the number of
        // cables are not placed.
        receivers = Shuffle(_receivers);
    }
    for (std::size_t i = 0; i < cables.size(); ++i) {
        cables[i]->GetTransform().SetPosition(_cablesSpawns[i]->Position());
        receivers[i]->GetTransform().SetPosition(_receiverSpawns[i]->Position());
    }
}

} // namespace Quorvel
