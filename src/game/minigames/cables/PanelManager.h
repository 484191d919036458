#pragma once

#include "game/minigames/cables/CableReceiverBehaviour.h"

namespace Quorvel {

/// Counts the plugs that its sockets report, and succeeds when the last goes in and all are right.
class PanelManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<PanelManager>& type);

    void Plug();
    void UnPlug() { --_plugCount; }

private:
    void OnCreate() override { _totalPlug = static_cast<int>(_cableReceivers.size()); }

    std::vector<Engine::Ref<CableReceiverBehaviour>> _cableReceivers;
    Engine::EditorEvent<> _onSuccess;
    int _totalPlug = 0, _plugCount = 0;
};

} // namespace Quorvel
