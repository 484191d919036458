/*
 * Sends a character to a destination and holds the read until the walk is over.
 */
#include "game/interactions/MoveToNodeData.h"

namespace Quorvel {

void MoveToNodeData::Describe(Engine::Type<MoveToNodeData>& type) {
    type.Base<NodeData>()
        .Field("Controller", &MoveToNodeData::Controller)
        .Field("Destination", &MoveToNodeData::Destination);
}

void MoveToNodeData::Execute(IDataContainer& data) {
    // One continuation serves all three callbacks, so the first to come moves the read on and the
    // others do nothing.
    const PlayerController::Callback goOn = Continuation(data);
    Controller->MoveTo(Destination->Position(), goOn, goOn, goOn);
}

void MoveToNodeData::Skip() {
    if (Controller)
        Controller->CancelTravel();
}

} // namespace Quorvel
