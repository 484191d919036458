/*
 * Shows a character's swing in two parts: the hammer's sprite and the way the character faces. The
 * hammer's calls build on each other: OnCreate caches the renderer's transform and hides it,
 * PrepareSlam shows the raised sprite, and Slam swaps the sprite and moves it to the target. Turn
 * works apart from these, on its own transform and facing flag.
 */
#include "game/minigames/wisps/SwingVisuals.h"

#include <cmath>

namespace Quorvel {

using Engine::Ref;
using Engine::Transform;
using Engine::Vec3;

void HammerVisual::Describe(Engine::Type<HammerVisual>& type) {
    type.Field("_renderer", &HammerVisual::_renderer)
        .Field("_HammerUp", &HammerVisual::_HammerUp)
        .Field("_HammerDown", &HammerVisual::_HammerDown)
        .Operation("PrepareSlam", &HammerVisual::PrepareSlam)
        .Operation("PrepareSlam", [](HammerVisual& self, Ref<Transform>) { self.PrepareSlam(); })
        .Operation("Slam", &HammerVisual::Slam)
        .Operation("Hide", &HammerVisual::Hide);
}

void HammerVisual::OnCreate() {
    _rendererTransform = _renderer->GetTransform();
    Hide();
}

void HammerVisual::PrepareSlam() {
    constexpr Vec3 Behind{0, 0, 400}; // whatever else has its order
    _renderer->sprite = _HammerUp;
    // The rotation turns the offset into the parent's space, so the sprite moves 400 units along
    // its own z axis however it is tilted.
    _rendererTransform->SetLocalPosition(_rendererTransform->LocalRotation() * Behind);
    _renderer->SetEnabled(true);
}

// Does not enable the renderer, so the hammer shows here only if PrepareSlam ran since the last
// Hide.
void HammerVisual::Slam(Ref<Transform> slamTransform) {
    _renderer->sprite = _HammerDown;
    _rendererTransform->SetPosition(slamTransform->Position());
}

void CharlieVisual::Describe(Engine::Type<CharlieVisual>& type) {
    type.Field("_deadZone", &CharlieVisual::_deadZone)
        .Field("_facingRight", &CharlieVisual::_facingRight)
        .Operation("Turn", &CharlieVisual::Turn);
}

void CharlieVisual::Turn(Ref<Transform> lookTransform) {
    const float offset = lookTransform->Position().x - GetTransform().Position().x;
    // The side it faces holds until the target is past the far edge of the dead zone, so small
    // moves around the centre cause no flicker. With 0.8, facing right, an offset of -0.5 changes
    // nothing and -1 turns it left; then it takes 0.8 or more to turn back.
    if (_facingRight ? offset >= -_deadZone : offset < _deadZone)
        return;
    _facingRight = !_facingRight;
    Vec3 scale = GetTransform().LocalScale();
    // Replaces just the sign, so the size set in the scene survives.
    scale.x = std::copysign(scale.x, _facingRight ? 1.f : -1.f);
    GetTransform().SetLocalScale(scale);
}

} // namespace Quorvel
