#pragma once

#include "game/minigames/wisps/HitZone.h"
#include "game/minigames/wisps/WispKing.h"

namespace Quorvel {

/// What the phases need of their scene, which has one of these.
class WASManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<WASManager>& type);
    /// Throws when the scene has none.
    static WASManager& Find();

    Engine::Ref<WispKing> King;
    std::vector<Engine::Ref<HitZone>> HitZones;
    PipeList KingPipes;
};

} // namespace Quorvel
