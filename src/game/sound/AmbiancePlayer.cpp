/*
 * Starts ambiances through the game's SoundManager and remembers the index and clip of the last
 * one, so that Stop can tell whether that index still plays it.
 */
#include "game/sound/AmbiancePlayer.h"

#include "game/GameManager.h"
#include "game/sound/SoundManager.h"

namespace Quorvel {

using namespace Engine;

void AmbiancePlayer::Describe(Type<AmbiancePlayer>& type) {
    type.Field("_fadeDuration", &AmbiancePlayer::_fadeDuration)
        .Field("_startClip", &AmbiancePlayer::_startClip)
        .Field("_playOnStart", &AmbiancePlayer::_playOnStart)
        .Property("_inputIndex", &AmbiancePlayer::_inputIndex)
        .Operation("Play", &AmbiancePlayer::Play)
        .Operation("PlayImmediate", &AmbiancePlayer::PlayImmediate)
        .Operation("Stop", &AmbiancePlayer::Stop);
}

void AmbiancePlayer::OnStart() {
    if (_playOnStart)
        Play(_startClip);
}

void AmbiancePlayer::Start(Ref<AudioClip> clip, float fadeDuration) {
    // A null clip changes nothing: what was started before goes on, and Stop still applies to it.
    if (!IsRunning() || !clip)
        return;
    _inputIndex = GameManager::Instance()->SoundSystem()->PlayAmbiance(clip, fadeDuration);
    _startedClip = clip;
}

void AmbiancePlayer::Stop() {
    // Clearing the clip first makes a second Stop do nothing, for instance a call by hand followed
    // by OnDisable. The fade-out lasts _fadeDuration even after PlayImmediate.
    const Ref<AudioClip> started = std::exchange(_startedClip, nullptr);
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<SoundManager> sound = game ? game->SoundSystem() : nullptr;
    if (started && sound && sound->AmbianceAt(_inputIndex) == started)
        sound->StopAmbiance(_inputIndex, _fadeDuration);
}

} // namespace Quorvel
