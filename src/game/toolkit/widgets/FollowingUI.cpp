/*
 * Places an interface element at a followed object's position plus an offset. OnEnable reads the
 * canvas mode, which then decides whether OnUpdate follows every frame and which coordinates
 * SetOnTarget writes.
 */
#include "game/toolkit/widgets/FollowingUI.h"

#include "game/util/CanvasExtension.h"

namespace Quorvel {

using Engine::CanvasMode;

void FollowingUI::Describe(Engine::Type<FollowingUI>& type) {
    type.Field("_canvas", &FollowingUI::_canvas)
        .Field("_followedObject", &FollowingUI::_followedObject)
        .Field("_offset", &FollowingUI::_offset)
        .Field("_placeOnEnable", &FollowingUI::_placeOnEnable)
        .Operation("SetOnTarget", &FollowingUI::SetOnTarget);
}

void FollowingUI::OnEnable() {
    // Read only here, so a later change of canvas mode takes effect at the next enabling.
    _renderMode = CanvasExtension::GetEffectiveRenderMode(*_canvas);
    if (_placeOnEnable)
        SetOnTarget();
}

void FollowingUI::OnUpdate() {
    if (_renderMode != CanvasMode::World)
        SetOnTarget();
}

void FollowingUI::SetOnTarget() {
    if (!_followedObject)
        return;
    const Engine::Vec3 point = _followedObject->Position() + Engine::Vec3(_offset, 0);
    if (_renderMode != CanvasMode::Overlay)
        GetTransform().SetPosition(point);
    else if (const Engine::Camera* camera = Engine::Camera::Main())
        GetTransform().SetPosition({camera->WorldToScreen(point), 0});
}

} // namespace Quorvel
