/*
 * Shifts scene objects by a share of the camera's travel. On start, the manager goes through its
 * levels and gives the listed objects a ParallaxObject, handing over the level's ratio, the
 * camera's transform and the reference position. From then on each object moves itself in its late
 * update, without the manager. The reference position has to be settled before that, in OnCreate,
 * because the objects get a copy of it.
 */
#include "game/world/camera/LevelParallax.h"

#include "engine/scene/Scenes.h"

namespace Pravik::CameraUtils {

void ParallaxObject::Describe(Engine::Type<ParallaxObject>& type) {
    type.Field("_xYRatio", &ParallaxObject::_xYRatio)
        .Field("_referenceCamera", &ParallaxObject::_referenceCamera)
        .Field("_referencePosition", &ParallaxObject::_referencePosition)
        .Operation("Initialize", &ParallaxObject::Initialize);
}

void ParallaxObject::Initialize(Engine::Vec2 xYRatio, Engine::Ref<Engine::Transform> referenceCamera,
                                Engine::Vec3 referencePosition) {
    _xYRatio = xYRatio;
    _referenceCamera = referenceCamera;
    _referencePosition = referencePosition;
}

void ParallaxObject::OnCreate() {
    // Later positions are worked out from this one and not from the last frame's, so offsets do
    // not add up over time.
    _originalPosition = GetTransform().Position();
}

void ParallaxObject::OnLateUpdate() {
    // With a ratio of 0.5 and the camera 4 units right of its reference, the object stands 2 units
    // right of its original place. The z factor is 0, so its depth stays.
    if (_referenceCamera)
        GetTransform().SetPosition(_originalPosition +
                                   (_referenceCamera->Position() - _referencePosition) * Engine::Vec3(_xYRatio, 0));
}

void ParallaxLevel::Describe(Engine::Type<ParallaxLevel>& type) {
    type.Field("xYRatio", &ParallaxLevel::xYRatio).Field("objects", &ParallaxLevel::objects);
}

void ParallaxManager::Describe(Engine::Type<ParallaxManager>& type) {
    type.Field("referenceCamera", &ParallaxManager::_referenceCamera)
        .Field("autoUpdateReferencePosition", &ParallaxManager::_autoUpdateReferencePosition)
        .Field("referencePosition", &ParallaxManager::_referencePosition)
        .Field("levels", &ParallaxManager::_levels)
        .Property("ReferenceCamera", [](ParallaxManager& self) { return Engine::Ref(self.ReferenceCamera()); })
        .Operation("AlignReferencePositionWithCamera", &ParallaxManager::AlignReferencePositionWithCamera);
}

Engine::Camera& ParallaxManager::ReferenceCamera() {
    if (!_referenceCamera)
        _referenceCamera = Engine::Camera::Main();
    if (!_referenceCamera) // none runs yet while the scene is being created
        _referenceCamera = Engine::FindFirst<Engine::Camera>();
    return *_referenceCamera;
}

void ParallaxManager::AlignReferencePositionWithCamera() {
    _referencePosition = ReferenceCamera().GetTransform().Position();
}

void ParallaxManager::OnCreate() {
    if (_autoUpdateReferencePosition)
        AlignReferencePositionWithCamera();
}

void ParallaxManager::SetLevels() {
    for (const ParallaxLevel& level : _levels) {
        for (const auto& object : level.objects) {
            if (!object)
                continue;
            // An object that has a mover already, or is listed in two levels, keeps a single one,
            // and the last level to reach it sets its ratio.
            auto* existing = object->Find<ParallaxObject>();
            ParallaxObject& mover = existing ? *existing : object->Add<ParallaxObject>();
            mover.Initialize(level.xYRatio, ReferenceCamera().GetTransform(), _referencePosition);
        }
    }
}

} // namespace Pravik::CameraUtils
