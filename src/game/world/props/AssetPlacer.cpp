/*
 * Fills Points from a grid laid over the bounds of the shape's region, keeping the cells whose
 * jittered centre lands inside. CalculatePoints stores a cell and its jitter apart, and
 * WorldPosition joins them again around the region's centre at the time of the call. Both read the
 * region through Shape, which must be set before WorldPosition is used.
 */
#include "game/world/props/AssetPlacer.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"

#include <limits>

namespace Quorvel {

void AssetPlacer::PointInfo::Describe(Engine::Type<PointInfo>& type) {
    type.Field("Position", &PointInfo::Position).Field("Size", &PointInfo::Size).Field("Offset", &PointInfo::Offset);
}

void AssetPlacer::Describe(Engine::Type<AssetPlacer>& type) {
    type.Field("Shape", &AssetPlacer::Shape)
        .Field("ParentContainer", &AssetPlacer::ParentContainer)
        .Field("Assets", &AssetPlacer::Assets)
        .Field("Density", &AssetPlacer::Density)
        .Field("Size", &AssetPlacer::Size)
        .Field("NoiseScale", &AssetPlacer::NoiseScale)
        .Field("RandomFlipX", &AssetPlacer::RandomFlipX)
        .Field("Points", &AssetPlacer::Points)
        .Field("Seed", &AssetPlacer::Seed)
        .Field("_inPaintMode", &AssetPlacer::_inPaintMode)
        .Property("InPaintMode", &AssetPlacer::_inPaintMode, [](AssetPlacer& self, bool on) { self._inPaintMode = on; })
        .Property("ValidPoints", &AssetPlacer::ValidPoints)
        .Operation("CalculatePoints", &AssetPlacer::CalculatePoints);
}

void AssetPlacer::OnValidate() {
    // CalculatePoints divides by Density, so it has to stay above zero; at this floor the spacing
    // is 1000 units.
    Density = std::max(Density, 0.001f);
}

Engine::Shape AssetPlacer::Region() const {
    if (const auto* collider = Shape->Owner().Find<Engine::PolygonCollider>())
        return collider->WorldShape();
    Engine::Shape region;
    region.outlines = {Shape->Outline()};
    return region;
}

Engine::Vec3 AssetPlacer::WorldPosition(const PointInfo& point) const {
    const Engine::Vec3 centre(Region().Bounds().Center(), Shape->GetTransform().Position().z);
    // NoiseScale is applied here and not stored, so changing it moves points already worked out
    // without testing them against the region again.
    return centre + point.Position + point.Offset * NoiseScale;
}

void AssetPlacer::CalculatePoints(bool changeSeed) {
    if (!Shape)
        return;
    Points.clear();
    if (changeSeed)
        Seed = Engine::Random::Range(0, std::numeric_limits<int>::max());
    // This follows the draw of a new Seed, so that the stored value alone fixes every draw below.
    Engine::Random::Seed(static_cast<std::uint64_t>(Seed));

    const Engine::Shape region = Region();
    const Engine::Rect bounds = region.Bounds();
    const float spacing = 1 / Density;
    for (int column = 0; static_cast<float>(column) < bounds.width / spacing; ++column) {
        for (int row = 0; static_cast<float>(row) < bounds.height / spacing; ++row) {
            // Cells are centred on the bounds: a width of 1 at Density 2 gives a spacing of 0.5
            // and two columns, at -0.25 and 0.25.
            const Engine::Vec2 cell = (Engine::Vec2(column, row) + 0.5f) * spacing - bounds.Size() / 2.f;
            const Engine::Vec2 jitter{Engine::Random::Range(-1.f, 1.f), Engine::Random::Range(-1.f, 1.f)};
            // A rejected cell has used two draws and an accepted one takes a third for its size,
            // so a changed region also alters the points after the change.
            if (region.Contains(bounds.Center() + cell + jitter * NoiseScale))
                Points.push_back({{cell, 0}, Engine::Random::Range(Size.x, Size.y), {jitter, 0}});
        }
    }
}

} // namespace Quorvel
