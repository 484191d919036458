/*
 * Play runs the setup steps on the source and then leaves it to the subclass what is heard. The
 * single player hands over to a behaviour or to the source itself. The three-stage player is a
 * small state machine whose state is `_currentClip`: Clip advances it, InternalPlay acts on the
 * new stage, and the intro routine calls InternalPlay again when its time is up.
 */
#include "game/sound/AudioPlayer.h"

namespace Quorvel::SounfSystem {

using namespace Engine;

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
    type.Field("_group", &AudioPlayer::_group)
        .Field("_source", &AudioPlayer::_source)
        .Field("_maxVolume", &AudioPlayer::_maxVolume)
        .Field("_setupSequence", &AudioPlayer::_setupSequence)
        .Field("_playBehaviour", &AudioPlayer::_playBehaviour)
        .Field("_stopBehaviour", &AudioPlayer::_stopBehaviour)
        .Property("Source", &AudioPlayer::_source)
        .Property("MaxVolume", &AudioPlayer::MaxVolume)
        .Property("Clip", [](AudioPlayer& player) { return player.Clip(); })
        .Operation("Play", [](AudioPlayer& player) { player.Play(); })
        .Operation("Pause", [](AudioPlayer& player) { player.Pause(); })
        .Operation("Stop", [](AudioPlayer& player) { player.Stop(); });
}

void AudioPlayer::Play() {
    for (const auto& step : _setupSequence)
        step->Process(*_source);
    InternalPlay();
}

void AudioPlayer::OnEnable() {
    if (_group)
        _group->Subscribe(this);
}

void AudioPlayer::OnDisable() {
    // An intro still waiting would otherwise start the loop on a disabled player. The source
    // itself is not stopped here.
    StopAllRoutines();
    if (_group)
        _group->UnSubscribe(this);
}

void SingleAudioPlayer::Describe(Type<SingleAudioPlayer>& type) {
    type.Base<AudioPlayer>().Field("_clip", &SingleAudioPlayer::_clip);
}

void SingleAudioPlayer::InternalPlay() {
    // A behaviour replaces the plain start altogether, so starting the source is up to it.
    if (_playBehaviour)
        _playBehaviour->Process(*this);
    else
        _source->Play();
}

void SingleAudioPlayer::Stop() {
    if (_stopBehaviour)
        _stopBehaviour->Process(*this);
    else
        _source->Stop();
}

void InLoopOutAudioPlayer::Describe(Type<InLoopOutAudioPlayer>& type) {
    type.Base<AudioPlayer>()
        .Field("_in", &InLoopOutAudioPlayer::_in)
        .Field("_loop", &InLoopOutAudioPlayer::_loop)
        .Field("_out", &InLoopOutAudioPlayer::_out)
        .Property("_currentClip", &InLoopOutAudioPlayer::_currentClip);
}

// Each call changes the stage, even a read of the "Clip" property, so keep the result instead of
// asking twice. With all clips set the order is intro, loop, outro, intro; without an intro it is
// loop, outro, loop. Stages are told apart by comparing clips, so the three must differ.
Ref<AudioClip> InLoopOutAudioPlayer::Clip() {
    if (!_currentClip)
        return _currentClip = _in ? _in : _loop;
    if (_currentClip == _in)
        return _currentClip = _loop;
    // Without an outro this returns null and clears the stage, which InternalPlay turns into a
    // full stop.
    if (_currentClip == _loop)
        return _currentClip = _out;
    if (_currentClip == _out)
        return _currentClip = _in ? _in : _loop;
    return nullptr;
}

void InLoopOutAudioPlayer::InternalPlay() {
    StopRoutine("PlayIntro"); // an intro that was cut short must not end the loop later
    const Ref<AudioClip> clip = Clip();
    if (!clip)
        Stop();
    else if (clip == _in)
        StartRoutine("PlayIntro", PlayIntro());
    else
        PlayCurrent(clip == _loop);
}

void InLoopOutAudioPlayer::Stop() {
    // Stopping the loop moves on to the outro and lets it play out. During the intro or the outro
    // the condition fails, so a second Stop silences the source at once.
    if (_out && _currentClip == _loop) {
        Clip();
        PlayCurrent(false);
        return;
    }
    _currentClip = nullptr;
    _source->Stop();
    StopAllRoutines();
}

void InLoopOutAudioPlayer::PlayCurrent(bool looping) {
    _source->SetClip(_currentClip);
    _source->SetLoops(looping);
    _source->Play();
}

Routine InLoopOutAudioPlayer::PlayIntro() {
    PlayCurrent(false);
    // The stage is still the intro after the wait, so InternalPlay moves on to the loop. Calling
    // it rather than Play keeps the setup steps from running twice.
    co_await Seconds(_in->Length());
    InternalPlay();
}

} // namespace Quorvel::SounfSystem
