/*
 * Keeps a companion near another character by sending its PlayerController to a new point at
 * intervals. The component's enabled state is the switch: Follow turns it on if there is someone
 * to follow, while arriving, Wait and PlaceBehind turn it off. When the companion itself becomes
 * the current character, it forgets whom it followed.
 */
#include "game/world/characters/CharacterFollower.h"

#include "game/core/Blackboard.h"

namespace Quorvel {

void CharacterFollower::Describe(Engine::Type<CharacterFollower>& type) {
    using Self = CharacterFollower;
    type.Field("_controller", &Self::_controller)
        .Field("_followedCharacter", &Self::_followedCharacter)
        .Field("_followDistance", &Self::_followDistance)
        .Field("_followInterval", &Self::_followInterval)
        .Property("IsFollowing", &Self::IsFollowing)
        .Operation("Follow", [](Self& self) { self.Follow(); })
        .Operation("Follow", [](Self& self, Engine::Ref<PlayerController> character) { self.Follow(character); })
        .Operation("Unfollow", &Self::Unfollow)
        .Operation("Wait", &Self::Wait)
        .Operation("PlaceBehind", &Self::PlaceBehind);
}

void CharacterFollower::OnValidate() {
    if (!_controller)
        _controller = Owner().Find<PlayerController>();
}

void CharacterFollower::OnCreate() {
    PlayerController::CurrentChanged().Add(this, &CharacterFollower::HandleControllerSwap);
    // Settles the enabled state at creation: with no followed character set, the component starts
    // switched off.
    Follow();
    Blackboard::Instance().StateChanged.Add(this, &CharacterFollower::HandleStateChanged);
}

void CharacterFollower::Follow(Engine::Ref<PlayerController> character) {
    if (!character)
        return Unfollow();
    _followedCharacter = character;
    SetEnabled(true);
}

void CharacterFollower::Unfollow() {
    _followedCharacter = nullptr;
    Wait();
}

void CharacterFollower::Wait() {
    _controller->CancelTravel();
    // The travel begun in OnUpdate has a callback for arrival but none for cancelling, so the
    // switch-off has to happen here.
    SetEnabled(false);
}

void CharacterFollower::OnUpdate() {
    if (!IsFollowing())
        return Wait();
    if (_controller->DirectionChanged())
        _controller->SetCurrentDirection(Engine::Normalized(_controller->Agent().Velocity()));
    // Limits how often the destination is renewed: an interval of 0.1 allows at most about ten new
    // travels a second, each replacing the one before.
    if (_nextAllowedMoveTime >= Engine::Time::Now())
        return;
    _nextAllowedMoveTime = Engine::Time::Now() + _followInterval;
    // Points from the followed character to the companion, so that it stops on the side it comes
    // from instead of walking round them.
    const Engine::Vec3 away = GetTransform().Position() - _followedCharacter->GetTransform().Position();
    _controller->MoveTo(PlaceToward(Engine::Normalized(away)), [self = Engine::Ref(this)] {
        if (self)
            self->SetEnabled(false);
    });
}

void CharacterFollower::PlaceBehind() {
    // Switched off first, as OnUpdate would otherwise soon replace this destination with a follow
    // point.
    SetEnabled(false);
    // Kept by value for the callback: on arrival the companion takes the facing they had now, even
    // if they have turned since.
    const Engine::Vec2 facing = _followedCharacter->CurrentDirection();
    _controller->MoveTo(PlaceToward({-facing, 0}),
                        [controller = _controller, facing] { controller->SetCurrentDirection(facing); });
}

Engine::Vec3 CharacterFollower::PlaceToward(Engine::Vec3 direction) const {
    // Measured between centres: radii of 0.3 and 0.2 with a distance of 0.05 give 0.55. The
    // direction should have a length of 1, or the gap is scaled with it.
    const float gap = _controller->Agent().radius + _followedCharacter->Agent().radius + _followDistance;
    return _followedCharacter->GetTransform().Position() + direction * gap;
}

void CharacterFollower::HandleStateChanged() {
    if (IsFollowing() && !Blackboard::Instance().IsAvailable())
        PlaceBehind();
}

void CharacterFollower::HandleControllerSwap() {
    if (PlayerController::Current() == _controller.Get())
        Unfollow();
}

} // namespace Quorvel
