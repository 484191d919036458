#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Quorvel {

/// Scales one object by its own z.
class ZScaler final : public Engine::Component {
public:
    static void Describe(Engine::Type<ZScaler>& type);

private:
    void OnValidate() override;
    void OnUpdate() override;

    float _minScale = 0.3f, _maxScale = 1.3f;
    float _minZ = 0, _maxZ = 0;
    Engine::Ref<Engine::Transform> _target;
    Engine::Curve _animationCurve;
};

} // namespace Quorvel
