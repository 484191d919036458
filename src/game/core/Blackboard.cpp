/*
 * Keeps one shared game state and raises events when it is written. ChangeState and
 * SetGameplayPaused write to the board that Instance returns, whichever board they are called on,
 * while SetShowSubtitles writes to its own object. StateChanged carries no value and stands for
 * both the state and the pause, so a listener has to read the board again.
 */
#include "game/core/Blackboard.h"

#include "engine/scene/Content.h"

namespace Quorvel {

void Blackboard::Describe(Engine::Type<Blackboard>& type) {
    type.Field("_gameplayPaused", &Blackboard::_gameplayPaused)
        .Field("_showSubtitles", &Blackboard::_showSubtitles)
        .Property("GameState", &Blackboard::GameState)
        .Property("IsAvailable", &Blackboard::IsAvailable)
        .Property("GameplayPaused", &Blackboard::GameplayPaused, &Blackboard::SetGameplayPaused)
        .Property("ShowSubtitles", &Blackboard::ShowSubtitles, &Blackboard::SetShowSubtitles)
        .Property("AllowPauseInTimeline", &Blackboard::AllowPauseInTimeline,
                  [](Blackboard& board, bool allow) { board.AllowPauseInTimeline = allow; })
        .Operation("ChangeState", &Blackboard::ChangeState)
        .Operation("SetStateBusy", &Blackboard::SetStateBusy)
        .Operation("SetStateNone", &Blackboard::SetStateNone);
}

Blackboard& Blackboard::Instance() {
    Engine::Ref<Blackboard>& _instance = Engine::Single<Blackboard>();
    if (!_instance) [[unlikely]] {
        auto& content = Engine::Service<Engine::Content>();
        if (content.HasResource("Blackboard"))
            _instance = content.Resource<Blackboard>("Blackboard");
        // Asked a second time, so that a resource that comes back empty also ends in a default
        // board.
        if (!_instance)
            _instance = static_cast<Blackboard&>(content.Keep(std::make_unique<Blackboard>()));
    }
    return *_instance;
}

void Blackboard::ChangeState(GameStatus newState) {
    // The new state is stored before the event, so handlers already read it. Busy set over Busy
    // raises nothing.
    if (std::exchange(Instance()._gameState, newState) != newState)
        Instance().StateChanged.Raise();
}

void Blackboard::SetGameplayPaused(bool paused) {
    Instance()._gameplayPaused = paused;
    Instance().StateChanged.Raise();
}

void Blackboard::SetShowSubtitles(bool show) {
    _showSubtitles = show;
    if (!show)
        SubtitlesSwitchedOff.Raise();
}

} // namespace Quorvel
