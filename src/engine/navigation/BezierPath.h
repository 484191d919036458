#pragma once

#include "engine/core/Spline.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A curve to travel along, measured in world units from its first point. It moves with its object.
class BezierPath final : public Component {
public:
    static void Describe(Type<BezierPath>& type);

    float Length();
    /// The nearer end for a distance beyond the path.
    Vec3 PointAt(float distance);
    float ClosestDistance(Vec3 point);

private:
    struct Station {
        Vec3 position;
        float distance;
    };

    void OnValidate() override;
    const std::vector<Station>& Stations();

    Spline _spline;

    Mat4 _measuredAt{0};
    std::vector<Spline::Sample> _samples;
    std::vector<Station> _stations;
};

} // namespace Engine
