#pragma once

#include "engine/scene/Component.h"
#include "game/screens/chapters/ChapterData.h"

namespace Quorvel {

/// Starts the game over from the beginning of a chapter. The profile keeps its stickers and rewards.
class CheckpointLoader final : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckpointLoader>& type);

    /// An index outside the catalogue throws, and no profile warns, before anything is reset.
    void LoadCheckpoint(int checkpointIndex);

private:
    Engine::Ref<ChapterData> _chapterData;
};

} // namespace Quorvel
