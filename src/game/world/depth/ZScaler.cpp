/*
 * Each update turns the target's z into a nearness, shapes it with a curve and applies the result
 * as an even scale.
 */
#include "game/world/depth/ZScaler.h"

namespace Quorvel {

void ZScaler::Describe(Engine::Type<ZScaler>& type) {
    type.Field("minScale", &ZScaler::_minScale)
        .Field("maxScale", &ZScaler::_maxScale)
        .Field("minZ", &ZScaler::_minZ)
        .Field("maxZ", &ZScaler::_maxZ)
        .Field("_target", &ZScaler::_target)
        .Field("_animationCurve", &ZScaler::_animationCurve);
}

// Raises an upper limit that lies below its lower one, so neither range runs backwards.
void ZScaler::OnValidate() {
    _maxScale = std::max(_maxScale, _minScale);
    _maxZ = std::max(_maxZ, _minZ);
}

void ZScaler::OnUpdate() {
    const float nearness = _animationCurve.Evaluate(1 - Engine::InverseLerp(_minZ, _maxZ, _target->Position().z));
    // Unclamped, so a curve may overshoot: with the default scales a nearness of 1.2 gives 1.5.
    _target->SetLocalScale(Engine::Vec3(Engine::LerpUnclamped(_minScale, _maxScale, nearness)));
}

} // namespace Quorvel
