/*
 * Keeps a running count of plugs and asks the sockets whether they are right only when it reaches
 * their number.
 */
#include "game/minigames/cables/PanelManager.h"

#include <algorithm>

namespace Quorvel {

void PanelManager::Describe(Engine::Type<PanelManager>& type) {
    type.Field("_cableReceivers", &PanelManager::_cableReceivers)
        .Field("_onSuccess", &PanelManager::_onSuccess)
        .Property("_plugCount", &PanelManager::_plugCount)
        .Operation("Plug", &PanelManager::Plug)
        .Operation("UnPlug", &PanelManager::UnPlug);
}

// After a full but wrong panel, an UnPlug and another Plug bring the count back to the total and
// check again.
void PanelManager::Plug() {
    if (++_plugCount == _totalPlug &&
        std::ranges::all_of(_cableReceivers, [](const auto& socket) { return socket->IsWellPlugged(); }))
        _onSuccess.Raise();
}

} // namespace Quorvel
