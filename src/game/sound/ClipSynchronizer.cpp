/*
 * Moves a source to the active music's current position, or to 0 when no music is active.
 */
#include "game/sound/ClipSynchronizer.h"

#include "game/GameManager.h"
#include "game/sound/SoundManager.h"

namespace Quorvel {

void ClipSynchronizer::Describe(Engine::Type<ClipSynchronizer>& type) {
    type.Operation("SyncWithSource", &ClipSynchronizer::SyncWithSource);
}

void ClipSynchronizer::SyncWithSource(Engine::Ref<Engine::AudioSource> target) {
    // A shorter clip is capped, not wrapped: music at 70 seconds puts a 60-second clip at 60.
    if (target->Clip())
        target->SetTime(std::min(target->Clip()->Length(), GameManager::Instance()->SoundSystem()->ActiveMusicTime()));
}

} // namespace Quorvel
