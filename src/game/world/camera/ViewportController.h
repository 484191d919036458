#pragma once

#include "engine/render/Camera.h"

namespace Quorvel {

/// Keeps the picture of the camera on its object between two shapes, with black bars around it.
/// A limit is width over height; one of 0 sets no limit.
class ViewportController final : public Engine::Component {
public:
    static void Describe(Engine::Type<ViewportController>& type);

    // Each blends one limit to a new value. During a blend, the rest of that blend's time is used.
    void ChangeMin(float value);
    void ChangeMax(float value);
    void SetBlendDuration(float duration);

    /// Clears the whole screen to black.
    void ClearDepth();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ScaleViewport();
    void BlendFromHere();
    Engine::Routine Blend();

    float _minAspectRatio = 0, _maxAspectRatio = 0;
    float _blendDuration = 0;
    /// A screen held upright keeps the picture between the limits turned upright, so that a camera that follows
    /// its characters fills a phone held that way; a fixed shot keeps its bars there, so that all of it shows.
    bool _turnUpright = false;

    Engine::Ref<Engine::Camera> _camera;
    float _previousMin = 0, _previousMax = 0;
    float _newMinAspectRatio = 0, _newMaxAspectRatio = 0;
    Engine::RoutineHandle _blend;
    Engine::Vec2 _screen{0}; // the size that the viewport was made for
};

} // namespace Quorvel
