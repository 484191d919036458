#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Camera.h"

namespace Quorvel {

/// Something that a `ParallaxManager` moves.
class ParallaxItem final : public Engine::Component {
public:
    static void Describe(Engine::Type<ParallaxItem>& type);

    /// Its place while the camera stands at the reference position; where it was put, if content gives none.
    std::optional<Engine::Vec3> Origin;

private:
    void OnValidate() override;
};

/// Moves items against the camera's travel, each by factors that two curves give for its z.
class ParallaxManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<ParallaxManager>& type);

    void PlaceAssets();
    /// Takes the main camera and the items as they stand now for the reference.
    void SetReferencePositions();
    /// Moves the camera back to the reference position, and the items with it.
    void ResetPositions();

private:
    void OnStart() override { PlaceAssets(); }
    void OnLateUpdate() override { PlaceAssets(); }

    Engine::Transform& CameraTransform();

    std::vector<Engine::Ref<ParallaxItem>> _objects;
    Engine::Vec3 _referenceCameraPosition{0};
    Engine::Curve _xParallax, _yParallax;
    Engine::Ref<Engine::Camera> _referenceCamera; // the main one when left out
};

} // namespace Quorvel
