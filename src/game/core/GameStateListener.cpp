/*
 * Filters the blackboard's StateChanged down to the states selected in the content and passes a
 * match on as an editor event.
 */
#include "game/core/GameStateListener.h"

#include "game/core/Blackboard.h"

#include <algorithm>

namespace Quorvel {

void MultiSelection::Describe(Engine::Type<MultiSelection>& type) {
    type.Field("Selections", &MultiSelection::Selections).Shorthand("Selections");
}

void GameStateListener::Describe(Engine::Type<GameStateListener>& type) {
    type.Field("_matchingStatus", &GameStateListener::_matchingStatus)
        .Field("_ignoreGameplay", &GameStateListener::_ignoreGameplay)
        .Field("_onStateMatch", &GameStateListener::_onStateMatch);
}

void GameStateListener::OnCreate() {
    Blackboard::Instance().StateChanged.Add(this, &GameStateListener::Check);
}

void GameStateListener::Check() {
    const Blackboard& board = Blackboard::Instance();
    const auto& names = _matchingStatus.Selections;
    // States are compared by name as text. The blackboard also announces writes of the pause, so
    // resuming gameplay during a selected state raises the event again.
    if (std::find(names.begin(), names.end(), Engine::EnumName(board.GameState())) != names.end() &&
        (_ignoreGameplay || !board.GameplayPaused()))
        _onStateMatch.Raise();
}

} // namespace Quorvel
