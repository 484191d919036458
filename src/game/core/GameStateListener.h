#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

struct MultiSelection {
    static void Describe(Engine::Type<MultiSelection>& type);

    std::vector<std::string> Selections;
};

/// Raises an editor event whenever the blackboard announces one of the selected states.
class GameStateListener final : public Engine::Component {
public:
    static void Describe(Engine::Type<GameStateListener>& type);

private:
    void OnCreate() override;
    void Check();

    MultiSelection _matchingStatus;
    bool _ignoreGameplay = false; // also while gameplay is paused
    Engine::EditorEvent<> _onStateMatch;
};

} // namespace Quorvel
