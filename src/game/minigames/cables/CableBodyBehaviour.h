#pragma once

#include "engine/render/SpriteShape.h"

namespace Quorvel {

/// The drawn cable. Its spline runs from the fixed end to the plug.
class CableBodyBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<CableBodyBehaviour>& type);

    /// The plug's end goes to the target.
    void UpdateSpline(const Engine::Transform& target);

private:
    static constexpr float _width = 5.8f, _height = 3; // the reach at which each ratio is 1

    /// Hangs the last point but one between the ends, the lower the further they are apart.
    void ShapeMiddle(std::vector<Engine::Spline::Point>& points);

    Engine::Ref<Engine::SpriteShape> _spriteShapeController;
    float _curvature = 0.5f, _weight = 0.3f;
    bool _sags = false; // otherwise the middle stays where it was put
    float _headPosXRatio = 0, _headPosYRatio = 0;
};

} // namespace Quorvel
