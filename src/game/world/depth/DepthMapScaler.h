#pragma once

#include "game/world/depth/DepthMap.h"

namespace Quorvel {

/// Shrinks things as they move into the distance.
class DepthMapScaler final : public Engine::Component {
public:
    static void Describe(Engine::Type<DepthMapScaler>& type);

private:
    void OnUpdate() override;

    Engine::Ref<DepthMap> _depthMap;
    float _maxScale = 1, _minScale = 0.1f;
    std::vector<Engine::Ref<Engine::Transform>> _objectsToScale;
};

} // namespace Quorvel
