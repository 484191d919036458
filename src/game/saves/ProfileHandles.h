#pragma once

#include "engine/scene/Component.h"

// What content may do to the current profile. Without one, these do nothing.
namespace Quorvel {

class SaveManager;

class GameCompletionHandle final : public Engine::Component {
public:
    static void Describe(Engine::Type<GameCompletionHandle>& type);

    void Complete();
    /// Leaves play and resets the game data, so that the story can start over.
    void ReachedGameLoop();
    void ObtainBonus();
    void TriggerFinishedEvent();
    void TriggerBonusEvent();

private:
    static SaveManager& Saver();

    Engine::EditorEvent<> _ifFinishedGame, _ifBonusObtained;
};

class ProfileHandle final : public Engine::Component {
public:
    static void Describe(Engine::Type<ProfileHandle>& type);

    void ReloadProfile();
    void SaveProfile();
};

} // namespace Quorvel
