#pragma once

#include "engine/render/VirtualCamera.h"
#include "game/world/depth/DepthMap.h"

namespace Quorvel {

/// Shows the mixer's first camera while the tracked object is far, and its second as it comes near.
class MixingCamreController final : public Engine::Component {
public:
    static void Describe(Engine::Type<MixingCamreController>& type);

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Transform> _trackedObject;
    Engine::Ref<Engine::CameraMixer> _cam;
    Engine::Ref<DepthMap> _depthMap;
};

} // namespace Quorvel
