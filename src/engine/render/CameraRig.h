#pragma once

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace Engine {

/// Gives the camera on its object the view of the live shot, or with no shot the view it was authored with.
/// It moves in `OnLateUpdate`: list it ahead of what moves with the camera.
class CameraRig final : public Component {
public:
    static void Describe(Type<CameraRig>& type);

private:
    void OnValidate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    float _blendDuration = 0.5f; // seconds from one shot to the next

    Ref<Camera> _camera;
    Handle _live;
    CameraView _home, _blendStart;
    std::optional<CameraView> _shown;
    float _blendLeft = 0;
};

} // namespace Engine
