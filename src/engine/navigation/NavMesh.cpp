/*
 * Builds the walkable area for each agent radius from the outline and holes in world space, and
 * keeps it for later requests.
 */
#include "engine/navigation/NavMesh.h"

namespace Engine {

void NavMesh::Describe(Type<NavMesh>& type) {
    type.Field("outline", &NavMesh::_outline).Field("holes", &NavMesh::_holes);
}

void NavMesh::OnValidate() {
    if (_outline.size() < 3)
        throw Error("a NavMesh needs an \"outline\" of three points or more");
}

WalkableArea& NavMesh::AreaFor(float radius) {
    // Keyed by the exact radius. An area found here keeps the placement it was built with, even if
    // the object has moved since.
    if (const auto found = _areas.find(radius); found != _areas.end())
        return found->second;
    const auto place = [&](Polygon& polygon) {
        for (Vec2& point : polygon)
            point = GetTransform().ToWorld(Vec3(point, 0));
    };
    Polygon outline = _outline;
    std::vector<Polygon> holes = _holes;
    place(outline);
    for (Polygon& hole : holes)
        place(hole);
    return _areas.try_emplace(radius, outline, holes, radius).first->second;
}

} // namespace Engine
