#pragma once

#include "engine/physics/Shape.h"
#include "engine/render/SpriteShape.h"

namespace Quorvel {

/// Works out where to scatter decoration inside a shape: a jittered grid that one seed always reproduces.
/// It places nothing itself.
class AssetPlacer final : public Engine::Component {
public:
    struct PointInfo {
        static void Describe(Engine::Type<PointInfo>& type);

        Engine::Vec3 Position{0}; // its cell's centre, from the centre of the shape's bounds
        float Size = 0;
        Engine::Vec3 Offset{0}; // its jitter, as factors on `NoiseScale`
    };

    static void Describe(Engine::Type<AssetPlacer>& type);

    /// Reseeds the game's generator, which is why loading does not run it.
    void CalculatePoints(bool changeSeed);

    int ValidPoints() const { return static_cast<int>(Points.size()); }
    Engine::Vec3 WorldPosition(const PointInfo& point) const;

    Engine::Ref<Engine::SpriteShape> Shape;
    Engine::Ref<Engine::Transform> ParentContainer;
    std::vector<Engine::Ref<Engine::SceneObject>> Assets;
    float Density = 1;    // points per unit along each axis
    Engine::Vec2 Size{0}; // the least and the greatest
    float NoiseScale = 1;
    bool RandomFlipX = false;
    std::vector<PointInfo> Points;
    int Seed = 0;

private:
    void OnValidate() override;

    /// The shape's polygon collider, or without one its own outline.
    Engine::Shape Region() const;

    bool _inPaintMode = false;
};

} // namespace Quorvel
