/*
 * Runs a fade as a coroutine that moves the source's volume in a straight line, one step a frame,
 * between a start event and an end event. Each new request replaces the fade in progress.
 */
#include "game/sound/AudioFader.h"

namespace Quorvel {

using namespace Engine;

void AudioFader::Describe(Type<AudioFader>& type) {
    type.Field("_fadeDuration", &AudioFader::_fadeDuration)
        .Field("_onFadeStart", &AudioFader::_onFadeStart)
        .Field("_onFadeEnd", &AudioFader::_onFadeEnd)
        .Operation("FadeIn", &AudioFader::FadeIn)
        .Operation("FadeOut", &AudioFader::FadeOut)
        .Operation("Fade", &AudioFader::Fade);
}

void AudioFader::Fade(Ref<AudioSource> source, float targetVolume) {
    // A fade stopped here has raised its start event but does not get to its end event.
    StopRoutine("Fade");
    StartRoutine("Fade", RunFade(source, targetVolume));
}

Routine AudioFader::RunFade(Ref<AudioSource> source, float target) {
    const float from = source->Volume();
    _onFadeStart.Raise();
    for (float clock = 0; clock < _fadeDuration;) {
        co_await NextFrame{};
        clock += Time::Delta();
        source->SetVolume(Lerp(from, target, clock / _fadeDuration));
    }
    // The last step can overshoot the duration, so the exact target is set here. With a duration
    // of 0 the loop is skipped and the volume jumps.
    source->SetVolume(target);
    _onFadeEnd.Raise();
}

} // namespace Quorvel
