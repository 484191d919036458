#pragma once

#include "game/world/characters/PlayerController.h"

namespace Quorvel {

/// Walks a companion after another character, and steps it behind them while the game is busy.
/// It is enabled exactly while it is catching up: once it has arrived, it rests until `Follow` is called again.
class CharacterFollower final : public Engine::Component {
public:
    static void Describe(Engine::Type<CharacterFollower>& type);

    bool IsFollowing() const { return static_cast<bool>(_followedCharacter); }

    void Follow() { SetEnabled(IsFollowing()); }
    void Follow(Engine::Ref<PlayerController> character);
    void Unfollow();
    /// Stops, but remembers whom it follows.
    void Wait();
    void PlaceBehind();

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;

    void HandleStateChanged();
    void HandleControllerSwap();
    /// At arm's length from the followed character.
    Engine::Vec3 PlaceToward(Engine::Vec3 direction) const;

    Engine::Ref<PlayerController> _controller, _followedCharacter;
    float _followDistance = 0.05f; // between the agents' edges
    float _followInterval = 0.1f;  // seconds
    double _nextAllowedMoveTime = 0;
};

} // namespace Quorvel
