#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// Lets the player act once the languages are ready.
class TitleScreen final : public Engine::Component {
public:
    static void Describe(Engine::Type<TitleScreen>& type);

    void EnablePlayerControl() { OnControlEnabled.Raise(); }

private:
    void OnStart() override;

    Engine::EditorEvent<> OnControlEnabled;
};

} // namespace Quorvel
