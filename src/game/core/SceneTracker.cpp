/*
 * Finds the active scene's path in a fixed list and remembers its position until the next fetch.
 */
#include "game/core/SceneTracker.h"

#include "engine/scene/Scenes.h"

#include <algorithm>

namespace Quorvel {

void SceneTracker::Describe(Engine::Type<SceneTracker>& type) {
    type.Field("_scenes", &SceneTracker::_scenes)
        .Field("_activeSceneIndex", &SceneTracker::_activeSceneIndex)
        .Property("ActiveSceneIndex", &SceneTracker::ActiveSceneIndex)
        .Operation("FetchActieveScene", &SceneTracker::FetchActieveScene);
}

void SceneTracker::FetchActieveScene() {
    const auto found = std::find(_scenes.begin(), _scenes.end(), Engine::Service<Engine::Scenes>().Active().Path());
    // With the second of three paths active this gives 1; for a path listed twice, the first
    // position counts.
    _activeSceneIndex = found == _scenes.end() ? -1 : static_cast<int>(found - _scenes.begin());
}

} // namespace Quorvel
