/*
 * Bends a cable's spline so that its last point follows a target. UpdateSpline moves that point
 * first, lets ShapeMiddle place the point before it when _sags is set, and then sets the end
 * tangents. ShapeMiddle reads the moved point and leaves two ratios in members for the tangents,
 * so the order matters.
 */
#include "game/minigames/cables/CableBodyBehaviour.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace Quorvel {

using Engine::Vec3;

void CableBodyBehaviour::Describe(Engine::Type<CableBodyBehaviour>& type) {
    type.Field("_spriteShapeController", &CableBodyBehaviour::_spriteShapeController)
        .Field("_curvature", &CableBodyBehaviour::_curvature)
        .Field("_weight", &CableBodyBehaviour::_weight)
        .Field("_sags", &CableBodyBehaviour::_sags)
        .Operation("UpdateSpline",
                   [](CableBodyBehaviour& body, Engine::Ref<Engine::Transform> target) { body.UpdateSpline(*target); });
}

void CableBodyBehaviour::UpdateSpline(const Engine::Transform& target) {
    Engine::Spline& _spline = _spriteShapeController->spline;
    if (_spline.points.size() < 2)
        throw Engine::Error("A cable's spline needs two points or more");
    _spline.points.back().position = _spriteShapeController->GetTransform().ToLocal(target.Position());
    // ShapeMiddle needs a third point, or the last but one would be the fixed end itself.
    if (_sags && _spline.points.size() > 2)
        ShapeMiddle(_spline.points);
    // The ratios are written by ShapeMiddle, so a cable that has not sagged has 0 here and end
    // tangents of no length.
    const float stiffness = std::min(_headPosXRatio + _headPosYRatio, 1.f);
    _spline.points.front().rightTangent = Vec3(stiffness, 0, 0);
    _spline.points.back().leftTangent = Vec3(-stiffness, 0, 0);
}

void CableBodyBehaviour::ShapeMiddle(std::vector<Engine::Spline::Point>& points) {
    const Vec3 end = points.front().position, head = points.back().position, reach = head - end;
    _headPosXRatio = std::abs(reach.x) / _width;
    _headPosYRatio = std::abs(reach.y) / _height;
    // atan divided by pi lies between -0.5 and 0.5, so this stays between 0 and 1 and leans to the
    // higher end. Level ends give 0.5; a head 3 above gives about 0.59.
    const float along = std::atan(reach.y / _height * 0.3f) / Engine::Pi + 0.5f;
    const float stretch = _headPosXRatio + _headPosYRatio;

    Engine::Spline::Point& middle = points[points.size() - 2];
    // At a level reach of 5.8 the stretch is 1, so with the default weight the point hangs 0.3
    // below the halfway mark. The square makes twice the stretch hang four times as low.
    middle.position = end + Vec3(reach.x * along, reach.y * along - stretch * stretch * _weight, 0);
    middle.rightTangent =
        Engine::Spline::SmoothTangent(end, middle.position, head, Vec3(1, 0, 0), _headPosXRatio * _curvature);
    // Opposite tangents keep the curve free of a kink at this point.
    middle.leftTangent = -*middle.rightTangent;
}

} // namespace Quorvel
