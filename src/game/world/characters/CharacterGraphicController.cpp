/*
 * Turns the direction events of a PlayerController into animation and mirroring on a skeleton.
 * FlipCharacter is hooked to the event in OnCreate, so the figure changes when the controller
 * reports a direction and not by a check each frame.
 */
#include "game/world/characters/CharacterGraphicController.h"

namespace Quorvel {

void CharacterGraphicController::Describe(Engine::Type<CharacterGraphicController>& type) {
    type.Field("_controller", &CharacterGraphicController::_controller)
        .Field("_skeleton", &CharacterGraphicController::_skeleton)
        .Field("_walkAnim", &CharacterGraphicController::_walkAnim)
        .Field("_idleAnim", &CharacterGraphicController::_idleAnim)
        .Operation("FlipCharacter", &CharacterGraphicController::FlipCharacter);
}

void CharacterGraphicController::OnValidate() {
    if (!_controller)
        _controller = Owner().Find<PlayerController>();
    if (!_skeleton)
        _skeleton = Owner().FindBelow<Engine::SkeletonAnimation>();
}

void CharacterGraphicController::OnCreate() {
    _controller->OnDirectionChange.Add(this, &CharacterGraphicController::FlipCharacter);
}

void CharacterGraphicController::FlipCharacter(Engine::Vec3 direction) {
    const bool moving = _controller->IsMoving(), headed = Engine::Normalized(direction) != Engine::Vec3(0);
    // Idle needs both to be false. A facing set at rest goes past this and turns the figure
    // without making it walk.
    if (!moving && !headed) {
        _skeleton->State().Play(0, _idleAnim, true);
        return;
    }
    // The name is compared so that a change of facing does not start the walk again from its
    // beginning.
    if (moving && headed && _skeleton->AnimationName() != _walkAnim)
        _skeleton->State().Play(0, _walkAnim, true);
    _skeleton->SetScale({direction.x >= 0 ? 1 : -1, _skeleton->Scale().y});
}

} // namespace Quorvel
