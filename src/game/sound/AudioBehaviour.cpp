/*
 * Starts and stops an AudioPlayer's source with volume fades, and varies pitch. Each fade first
 * stops the player's running routines, so that two fades never pull at one volume, then runs Fade
 * as a routine on the player.
 */
#include "game/sound/AudioBehaviour.h"

#include "engine/core/Random.h"
#include "game/sound/AudioPlayer.h"

namespace Quorvel::SounfSystem {

using namespace Engine;

namespace {

/// A duration of 0 or less sets the target at once.
Routine Fade(Ref<AudioSource> source, float target, float duration, bool thenStop) {
    const float initial = source->Volume();
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame{};
        elapsed += Time::UnscaledDelta();
        source->SetVolume(Lerp(initial, target, elapsed / duration));
    }
    // The last frame seldom lands exactly on the duration, so the target is set once more.
    source->SetVolume(target);
    if (thenStop)
        source->Stop();
}

} // namespace

void AudioFadeIn::Describe(Type<AudioFadeIn>& type) {
    type.Field("_fadeTime", &AudioFadeIn::_fadeTime).Field("_startMuted", &AudioFadeIn::_startMuted);
}

void AudioFadeIn::Process(AudioPlayer& player) {
    player.StopAllRoutines();
    AudioSource& source = player.Source();
    const float max = player.MaxVolume();
    // A maximum of 0 leaves nothing to fade, and returning early also avoids dividing by it below.
    if (max == 0 || _startMuted)
        source.SetVolume(0);
    if (max == 0)
        return;
    source.SetClip(player.Clip());
    source.Play();
    // The time shrinks with the distance left. From 0.2 to a maximum of 0.8 with _fadeTime 2, it
    // is 2 * 0.6 / 0.8 = 1.5 seconds.
    player.StartRoutine(Fade(source, max, _fadeTime * (max - source.Volume()) / max, false));
}

void AudioFadeOut::Describe(Type<AudioFadeOut>& type) {
    type.Field("_fadeTime", &AudioFadeOut::_fadeTime).Field("_startMaxVolume", &AudioFadeOut::_startMaxVolume);
}

void AudioFadeOut::Process(AudioPlayer& player) {
    player.StopAllRoutines();
    AudioSource& source = player.Source();
    const float max = player.MaxVolume();
    if (max == 0 || _startMaxVolume)
        source.SetVolume(max);
    // From 0.2 with a maximum of 0.8 and _fadeTime 2, silence comes after 0.5 seconds, and the
    // source then stops.
    if (max != 0)
        player.StartRoutine(Fade(source, 0, _fadeTime * source.Volume() / max, true));
}

void RandomPitchModulator::Describe(Type<RandomPitchModulator>& type) {
    type.Field("_minPitch", &RandomPitchModulator::_minPitch).Field("_maxPitch", &RandomPitchModulator::_maxPitch);
}

void RandomPitchModulator::Process(AudioSource& source) {
    source.SetPitch(Random::Range(_minPitch, _maxPitch));
}

} // namespace Quorvel::SounfSystem
