#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"

namespace Quorvel {

/// What the game is doing right now.
class Blackboard final : public Engine::Asset {
public:
    enum class GameStatus { None, Busy, Interacting };

    static void Describe(Engine::Type<Blackboard>& type);
    /// The resource "Blackboard"; without it, one with the defaults.
    static Blackboard& Instance();

    GameStatus GameState() const { return _gameState; }
    /// Gates every interaction, click and walk.
    bool IsAvailable() const { return _gameState != GameStatus::Busy && _gameState != GameStatus::Interacting; }
    void ChangeState(GameStatus newState);
    void SetStateBusy() { ChangeState(GameStatus::Busy); }
    void SetStateNone() { ChangeState(GameStatus::None); }

    bool GameplayPaused() const { return Instance()._gameplayPaused; }
    /// Raises `StateChanged` even when nothing changes.
    void SetGameplayPaused(bool paused);

    bool ShowSubtitles() const { return _showSubtitles; }
    void SetShowSubtitles(bool show);

    /// A cut-scene may wait for the player after a line: the inverse of auto-play.
    bool AllowPauseInTimeline = true;

    Engine::Event<> StateChanged;
    /// Whenever subtitles are set to off: the bubbles are purged on it.
    Engine::Event<> SubtitlesSwitchedOff;

private:
    void OnUnload() override { _gameState = GameStatus::None; }

    GameStatus _gameState = GameStatus::None;
    bool _gameplayPaused = false;
    bool _showSubtitles = true;
};

} // namespace Quorvel
