/*
 * Each update samples the depth map at every listed object's position and scales that object
 * evenly on all axes, skipping empty references.
 */
#include "game/world/depth/DepthMapScaler.h"

namespace Quorvel {

void DepthMapScaler::Describe(Engine::Type<DepthMapScaler>& type) {
    type.Field("_depthMap", &DepthMapScaler::_depthMap)
        .Field("_maxScale", &DepthMapScaler::_maxScale)
        .Field("_minScale", &DepthMapScaler::_minScale)
        .Field("_objectsToScale", &DepthMapScaler::_objectsToScale);
}

void DepthMapScaler::OnUpdate() {
    for (const auto& listed : _objectsToScale) {
        if (Engine::Transform* object = listed.Get()) {
            const float depth = _depthMap->DepthAtPosition(object->Position());
            // A larger depth value means a larger object: with the default limits a depth of 0.5
            // gives 0.1 + 0.9 * 0.5 = 0.55.
            object->SetLocalScale(Engine::Vec3(Engine::Lerp(_minScale, _maxScale, depth)));
        }
    }
}

} // namespace Quorvel
