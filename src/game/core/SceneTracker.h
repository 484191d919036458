#pragma once

#include "engine/scene/Asset.h"

namespace Quorvel {

/// Tells where the active scene stands in a list of scene paths.
class SceneTracker final : public Engine::Asset {
public:
    static void Describe(Engine::Type<SceneTracker>& type);

    /// As of the last fetch; -1 when the scene is not listed.
    int ActiveSceneIndex() const { return _activeSceneIndex; }
    void FetchActieveScene();

private:
    std::vector<std::string> _scenes;
    int _activeSceneIndex = 0;
};

} // namespace Quorvel
