/*
 * Switches an object between the placement it was created with and another for upright screens.
 * OnCreate records the first; each update compares the screen with `_upright` and calls Place only
 * when they differ.
 */
#include "engine/ui/UprightPlacement.h"

#include "engine/render/Camera.h"

namespace Engine {

namespace {

bool ScreenIsUpright() {
    const Vec2 screen = ScreenSize();
    // A square screen counts as lying.
    return screen.x < screen.y;
}

} // namespace

void UprightPlacement::Describe(Type<UprightPlacement>& type) {
    type.Field("position", &UprightPlacement::_position)
        .Field("size", &UprightPlacement::_size)
        .Field("scale", &UprightPlacement::_scale)
        .Property("isUpright", &UprightPlacement::IsUpright);
}

void UprightPlacement::OnCreate() {
    _lyingScale = GetTransform().LocalScale();
    if (const auto* rect = Owner().Find<RectTransform>()) {
        // The offset is kept, not the position, because the anchor point moves with the parent.
        _lyingPosition = rect->Offset();
        _lyingSize = rect->SizeDelta();
    } else {
        _lyingPosition = GetTransform().LocalPosition();
    }
}

void UprightPlacement::OnEnable() {
    OnUpdate(); // the screen may have turned while it was away
}

void UprightPlacement::OnUpdate() {
    if (ScreenIsUpright() != _upright)
        Place(!_upright);
}

void UprightPlacement::Place(bool upright) {
    _upright = upright;
    const Vec2 position = upright && _position ? *_position : _lyingPosition;
    // Starts from the recorded scale, so turning the screen again and again does not multiply it
    // up. A position or size that content left out falls back to the lying one.
    GetTransform().SetLocalScale(upright ? _lyingScale * Vec3(_scale, _scale, 1) : _lyingScale);
    if (auto* rect = Owner().Find<RectTransform>()) {
        rect->SetOffset(position);
        rect->SetSizeDelta(upright && _size ? *_size : _lyingSize);
    } else {
        GetTransform().SetLocalPosition({position, GetTransform().LocalPosition().z});
    }
}

} // namespace Engine
