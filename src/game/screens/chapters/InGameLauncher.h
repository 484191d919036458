#pragma once

#include "engine/scene/Component.h"

namespace Quorvel {

/// The play button. With no profile selected it warns and does nothing.
class InGameLauncher final : public Engine::Component {
public:
    static void Describe(Engine::Type<InGameLauncher>& type);

    /// Continues in the saved scene, or starts a new game when there is none. When the saved scene cannot be
    /// loaded, the game continues in the first one, with everything kept.
    void PlayGame();
    void PlayNewGame();

private:
    std::string _initialScene; // a path
};

} // namespace Quorvel
