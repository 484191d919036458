/*
 * A coroutine looks at the source once a frame and gives it another clip whenever it has fallen
 * silent. Starting first stops the previous run, so there is one loop at a time.
 */
#include "game/sound/InfinitSoundPlayer.h"

#include "engine/core/Random.h"

namespace Quorvel {

void InfinitSoundPlayer::Describe(Engine::Type<InfinitSoundPlayer>& type) {
    type.Field("_source", &InfinitSoundPlayer::_source)
        .Field("_clips", &InfinitSoundPlayer::_clips)
        .Operation("PlayInfinitySound", &InfinitSoundPlayer::PlayInfinitySound)
        .Operation("StopInfinitySound", &InfinitSoundPlayer::StopInfinitySound);
}

void InfinitSoundPlayer::PlayInfinitySound() {
    StopInfinitySound();
    StartRoutine("PlayForEver", PlayForEver());
}

void InfinitSoundPlayer::StopInfinitySound() {
    // Stopping the source alone would not last, as the routine would start it again.
    StopRoutine("PlayForEver");
    if (_source)
        _source->Stop();
}

Engine::Routine InfinitSoundPlayer::PlayForEver() {
    for (;;) {
        // The wait comes first so that `continue` passes through it too; otherwise the loop would
        // spin within one frame.
        co_await Engine::NextFrame{};
        if (_clips.empty() || _source->IsPlaying())
            continue;
        _source->SetClip(_clips[Engine::Random::Range(0, static_cast<int>(_clips.size()))]);
        _source->Play();
    }
}

} // namespace Quorvel
