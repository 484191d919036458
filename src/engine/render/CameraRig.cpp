/*
 * Each late update picks the live shot, works out its view and writes it to the transform and
 * camera. A change of shot starts a blend from the view last shown, so a blend cut short continues
 * without a jump.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/Ease.h"
#include "engine/core/Roster.h"
#include "engine/core/Time.h"

namespace Engine {

void CameraRig::Describe(Type<CameraRig>& type) {
    type.Field("blendDuration", &CameraRig::_blendDuration);
}

void CameraRig::OnValidate() {
    _camera = Owner().Find<Camera>();
    if (!_camera)
        throw Error("its object has no Camera");
}

void CameraRig::OnStart() {
    _home = {GetTransform().Position(), _camera->halfHeight};
}

void CameraRig::OnLateUpdate() {
    CameraShot* live = nullptr;
    Service<Roster<CameraShot>>().ForEach([&](CameraShot& shot) {
        // Among equal priorities, the later in the roster wins.
        if (!live || shot.priority >= live->priority)
            live = &shot;
    });
    const Handle handle = live ? live->GetHandle() : Handle{};
    // Before the first view is shown there is nothing to blend from, so that view appears at once.
    if (std::exchange(_live, handle) != handle && _shown) {
        _blendStart = *_shown;
        _blendLeft = _blendDuration;
    }

    _shown = live ? live->Advance(_camera->Aspect()) : _home;
    _blendLeft = std::max(0.f, _blendLeft - Time::UnscaledDelta());
    // The fraction falls from 1 to 0 as the blend runs out. A zero duration never gets here, which
    // avoids dividing by it.
    if (_blendLeft > 0)
        _shown = CameraView::Between(*_shown, _blendStart, Ease(EaseKind::InOutSine, _blendLeft / _blendDuration));

    GetTransform().SetPosition({_shown->centre, GetTransform().Position().z});
    _camera->halfHeight = _shown->halfHeight;
}

} // namespace Engine
