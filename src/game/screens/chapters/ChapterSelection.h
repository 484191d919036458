#pragma once

#include "engine/scene/SceneObject.h"
#include "game/screens/chapters/CheckpointLoader.h"

namespace Quorvel {

/// Shows a window of five of the chapter tiles, which are its container's children in the catalogue's order.
class ChapterSelection final : public Engine::Component {
public:
    static constexpr int SLOT_COUNT = 5;

    static void Describe(Engine::Type<ChapterSelection>& type);

    /// Moves the window, as far as the catalogue goes.
    void Navigate(int increment);
    /// Sets the tiles up from the catalogue: unlocked where available, else locked; coming soon without a scene.
    void UpdateAvailabilityDisplay();

    /// Starts an available chapter. Where that would replace a saved game, `_onConfirm` is raised instead, if bound.
    void Choose(int index);
    /// The answer "yes" to that.
    void StartChosen() { _checkpointLoader->LoadCheckpoint(_chosen); }

private:
    void OnEnable() override;
    int ChapterCount() const { return static_cast<int>(_chapterData->Data().size()); }

    Engine::Ref<ChapterData> _chapterData;
    Engine::Ref<Engine::SceneObject> _container;
    Engine::Ref<CheckpointLoader> _checkpointLoader;
    Engine::EditorEvent<Engine::Ref<Engine::Sprite>> _onConfirm; // with the chapter's picture
    int _displayIndex = SLOT_COUNT - 1;                          // the window's last tile
    int _chosen = -1;
};

} // namespace Quorvel
