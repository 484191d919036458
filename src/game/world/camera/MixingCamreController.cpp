/*
 * Each update turns the tracked object's depth into two camera weights that add up to 1: a depth
 * of 0.25 gives 0.75 and 0.25.
 */
#include "game/world/camera/MixingCamreController.h"

namespace Quorvel {

void MixingCamreController::Describe(Engine::Type<MixingCamreController>& type) {
    type.Field("_trackedObject", &MixingCamreController::_trackedObject)
        .Field("_cam", &MixingCamreController::_cam)
        .Field("_depthMap", &MixingCamreController::_depthMap);
}

void MixingCamreController::OnUpdate() {
    const float depth = _depthMap->DepthAtPosition(_trackedObject->Position());
    _cam->firstWeight = 1 - depth;
    _cam->secondWeight = depth;
}

} // namespace Quorvel
