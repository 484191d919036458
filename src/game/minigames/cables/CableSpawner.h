#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// Deals cables and sockets onto their places when created, with at most one cable across from its own socket.
/// Where no deal can meet that rule, any will do.
class CableSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Type<CableSpawner>& type);

private:
    void OnCreate() override;

    std::vector<Engine::Ref<Engine::SceneObject>> _cables, _receivers;
    std::vector<Engine::Ref<Engine::Transform>> _cablesSpawns, _receiverSpawns;
};

} // namespace Quorvel
