/*
 * Resets the game and enters a chapter's scene, after running the chapter's setup graph if it has
 * one.
 */
#include "game/screens/chapters/CheckpointLoader.h"

#include "game/GameManager.h"
#include "game/screens/CurrentProfile.h"
#include "game/screens/chapters/PlayStart.h"

namespace Quorvel {

void CheckpointLoader::Describe(Engine::Type<CheckpointLoader>& type) {
    type.Field("_chapterData", &CheckpointLoader::_chapterData)
        .Operation("LoadCheckpoint", &CheckpointLoader::LoadCheckpoint);
}

void CheckpointLoader::LoadCheckpoint(int checkpointIndex) {
    // Looked up first, so a bad index throws while the music and the game are still untouched.
    const ChapterData::ChapterInfo& chapter = _chapterData->At(checkpointIndex);
    if (!RequireLoadedProfile("start a chapter"))
        return;
    FadeOutMenuMusic();
    GameManager::Instance()->NewGame();
    // The graph runs after NewGame, so that it works on the fresh game and not on the one being
    // replaced.
    if (chapter.Setup)
        chapter.Setup->ReadGraph();
    StartRoutine(EnterPlay({chapter.LoadedScene}, chapter.PreviousScene));
}

} // namespace Quorvel
