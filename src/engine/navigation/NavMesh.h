#pragma once

#include "engine/navigation/WalkableArea.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The ground that agents walk on: an outline with holes, placed as its object is when it is first used.
class NavMesh final : public Component {
public:
    static void Describe(Type<NavMesh>& type);

    /// Worked out at the first request for that radius.
    WalkableArea& AreaFor(float radius);

private:
    void OnValidate() override;

    Polygon _outline;
    std::vector<Polygon> _holes;
    std::map<float, WalkableArea> _areas;
};

} // namespace Engine
