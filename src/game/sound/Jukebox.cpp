/*
 * Asks the game's SoundManager for music and notes the clip's place in the list, which is the one
 * field that is saved. A replay prefers the active music and falls back on that index. Suspending
 * keeps the index and stopping clears it, so only a suspended jukebox can resume once the music
 * has faded away.
 */
#include "game/sound/Jukebox.h"

#include "game/GameManager.h"
#include "game/sound/SoundManager.h"

#include <algorithm>

namespace Quorvel {

using namespace Engine;

namespace {

SoundManager& SoundSystem() {
    return *GameManager::Instance()->SoundSystem();
}

} // namespace

void Jukebox::Describe(Type<Jukebox>& type) {
    type.Field("_availableMusics", &Jukebox::_availableMusics)
        .Field("_fadeDuration", &Jukebox::_fadeDuration)
        .Field("_playOnStart", &Jukebox::_playOnStart)
        .Field("_playingIndex", &Jukebox::_playingIndex)
        .Operation("PlaySync", &Jukebox::PlaySync)
        .Operation("PlayUnsync", &Jukebox::PlayUnsync)
        .Operation("PlaySyncImmediate", &Jukebox::PlaySyncImmediate)
        .Operation("PlayUnsyncImmediate", &Jukebox::PlayUnsyncImmediate)
        .Operation("ReplaySync", &Jukebox::ReplaySync)
        .Operation("ReplayUnsync", &Jukebox::ReplayUnsync)
        .Operation("Suspend", &Jukebox::Suspend)
        .Operation("Stop", &Jukebox::Stop);
}

void Jukebox::OnStart() {
    if (_playOnStart)
        ReplaySync();
}

void Jukebox::ReplaySync() {
    const Ref<AudioClip> music = MusicToReplay();
    // The index is -1 after Stop while the music is still fading out. PlaySync is then needed,
    // since it goes through UpdateIndex and sets the index again.
    if (music == SoundSystem().ActiveMusicClip() && _playingIndex != -1)
        SoundSystem().PlayMusic(music, true, _fadeDuration); // changes nothing, unless it was fading out
    else
        PlaySync(music);
}

void Jukebox::ReplayUnsync() {
    PlayUnsync(MusicToReplay());
}

void Jukebox::Suspend() {
    SoundSystem().StopMusic(_fadeDuration);
}

void Jukebox::Stop() {
    // Until the fade is over the clip is still the active one, so a replay in that time finds it
    // despite the cleared index.
    _playingIndex = -1;
    Suspend();
}

void Jukebox::Play(Ref<AudioClip> clip, bool sync, float fadeDuration) {
    UpdateIndex(clip);
    SoundSystem().PlayMusic(clip, sync, fadeDuration);
}

void Jukebox::UpdateIndex(Ref<AudioClip> clip) {
    // A replay that finds nothing passes null, which must not wipe the remembered index.
    if (!clip)
        return;
    _playingIndex = IndexOf(clip);
    if (_playingIndex == -1)
        Log::Warning("You requested the jukebox to play a music that is not in it's library ({}), the index will be "
                     "reset in the save file",
                     clip->Name());
}

int Jukebox::IndexOf(Ref<AudioClip> clip) const {
    const auto found = std::find(_availableMusics.begin(), _availableMusics.end(), clip);
    // Null is ruled out even if the list has an empty entry. Of duplicates, the first index is
    // returned.
    return clip && found != _availableMusics.end() ? static_cast<int>(found - _availableMusics.begin()) : -1;
}

Ref<AudioClip> Jukebox::MusicToReplay() const {
    const int active = IndexOf(SoundSystem().ActiveMusicClip());
    // The saved index may no longer fit the list, hence the range check: index 5 in a list of 3
    // gives null, which PlayMusic ignores.
    const int index = active != -1 ? active : _playingIndex;
    return index >= 0 && index < std::ssize(_availableMusics) ? _availableMusics[index] : nullptr;
}

} // namespace Quorvel
