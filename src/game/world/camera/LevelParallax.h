#pragma once

#include "engine/render/Camera.h"

namespace Pravik::CameraUtils {

/// Moves with a share of the camera's travel: at a ratio of 1 it stands still on the screen.
class ParallaxObject final : public Engine::Component {
public:
    static void Describe(Engine::Type<ParallaxObject>& type);

    void Initialize(Engine::Vec2 xYRatio, Engine::Ref<Engine::Transform> referenceCamera,
                    Engine::Vec3 referencePosition);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Engine::Vec2 _xYRatio{0};
    Engine::Ref<Engine::Transform> _referenceCamera;
    Engine::Vec3 _referencePosition{0}, _originalPosition{0};
};

struct ParallaxLevel {
    static void Describe(Engine::Type<ParallaxLevel>& type);

    Engine::Vec2 xYRatio{0};
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
};

/// Makes a `ParallaxObject` of every object in its levels when it starts.
class ParallaxManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<ParallaxManager>& type);

    /// The main camera when content names none.
    Engine::Camera& ReferenceCamera();
    void AlignReferencePositionWithCamera();

private:
    void OnCreate() override;
    void OnStart() override { SetLevels(); }

    void SetLevels();

    Engine::Ref<Engine::Camera> _referenceCamera;
    bool _autoUpdateReferencePosition = false;
    Engine::Vec3 _referencePosition{0};
    std::vector<ParallaxLevel> _levels;
};

} // namespace Pravik::CameraUtils
