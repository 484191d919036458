/*
 * Plays music and ambiance through one audio graph with a mixer for each. Every connected clip has
 * an entry with its input, its slot, its fade routine and the direction of that fade. Play and
 * stop calls first purge entries whose input is gone, then look the clip up and start fades. Music
 * cross-fades to a single active clip, while several ambiances can sound together.
 */
#include "game/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {

using namespace Engine;

namespace {

/// Null when the clip has no entry.
auto* Find(auto& operations, Ref<AudioClip> clip) {
    // An entry outlives its input until the next purge, so the input is tested before its clip is
    // read.
    const auto found =
        std::ranges::find_if(operations, [&](const auto& entry) { return entry.Input && entry.Input->Clip() == clip; });
    return found == operations.end() ? nullptr : &*found;
}

} // namespace

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("_musicSource", &SoundManager::_musicSource)
        .Field("_ambianceSource", &SoundManager::_ambianceSource)
        .Property("ActiveMusicClip", &SoundManager::ActiveMusicClip)
        .Property("ActiveMusicTime", &SoundManager::ActiveMusicTime)
        .Operation("PlayMusic", &SoundManager::PlayMusic)
        .Operation("StopMusic", &SoundManager::StopMusic)
        .Operation("PlayAmbiance", &SoundManager::PlayAmbiance)
        .Operation("StopAmbiance", &SoundManager::StopAmbiance)
        .Operation("SetAmbianceVolume", &SoundManager::SetAmbianceVolume);
}

void SoundManager::OnCreate() {
    _graph = std::make_unique<AudioGraph>(Name() + "'s sound graph");
    _musicMixer = _graph->AddMixer(_musicSource, 2);
    _ambianceMixer = _graph->AddMixer(_ambianceSource, 0);
}

Ref<AudioClip> SoundManager::ActiveMusicClip() const {
    // StopMusic does not clear the input, so a clip that is fading out still counts as active
    // until it is disconnected.
    return _activeMusicInput ? _activeMusicInput->Clip() : nullptr;
}

double SoundManager::ActiveMusicTime() const {
    const Payload* active = Find(_musicOperations, ActiveMusicClip());
    // The remainder allows for looping: a 30-second clip started at 10 is at 5 when the clock
    // reads 75.
    return active ? std::fmod(AudioGraph::Now() - active->StartTime, ActiveMusicClip()->Length()) : 0;
}

void SoundManager::PlayMusic(Ref<AudioClip> clip, bool sync, float fadeDuration) {
    Purge(_musicOperations);
    Payload* payload = Find(_musicOperations, clip);
    // A clip already playing or fading in is left alone, along with its fade. Null is ignored and
    // does not stop the music.
    if (!clip || (payload && !payload->FadingOut))
        return;
    // A clip caught while fading out keeps its entry, and with it its start time and position;
    // only the fade turns round.
    if (!payload) {
        const Payload* followed = sync ? Find(_musicOperations, ActiveMusicClip()) : nullptr;
        // The start time is copied out before Add grows the list that `followed` points into.
        const double startTime = followed ? followed->StartTime : AudioGraph::Now();
        payload = &Add(_musicOperations, *_musicMixer, clip);
        payload->StartTime = startTime;
        // `_activeMusicInput` still refers to the outgoing music here, so the new clip starts at
        // that music's position.
        payload->Input->SetTime(sync ? ActiveMusicTime() : 0);
    }
    BeginFadeIn(*payload, fadeDuration);
    _activeMusicInput = payload->Input;
    for (Payload& other : _musicOperations)
        if (&other != payload)
            BeginFadeOut(other, *_musicMixer, fadeDuration);
    if (!_musicSource || !_musicSource->Clip())
        _graph->Play();
}

void SoundManager::StopMusic(float fadeDuration) {
    Purge(_musicOperations);
    // Fades already running out are restarted too, so the new duration applies to them as well.
    for (Payload& payload : _musicOperations)
        BeginFadeOut(payload, *_musicMixer, fadeDuration);
}

int SoundManager::PlayAmbiance(Ref<AudioClip> clip, float fadeDuration) {
    Purge(_ambOperations);
    if (!clip)
        return -1;
    Payload* payload = Find(_ambOperations, clip);
    // Asking again for a sounding ambiance returns the same index, so callers share one handle to
    // it.
    if (payload && !payload->FadingOut)
        return payload->Index;
    if (!payload)
        payload = &Add(_ambOperations, *_ambianceMixer, clip);
    BeginFadeIn(*payload, fadeDuration);
    _graph->Play();
    return payload->Index;
}

void SoundManager::StopAmbiance(int index, float fadeDuration) {
    Purge(_ambOperations);
    // An index without an input gives a null clip, which matches no entry, so stopping it again
    // does nothing.
    if (Payload* payload = Find(_ambOperations, AmbianceAt(index)))
        BeginFadeOut(*payload, *_ambianceMixer, fadeDuration);
}

Ref<AudioClip> SoundManager::AmbianceAt(int index) const {
    const AudioClipPlayable* input = _ambianceMixer->Input(index);
    return input ? input->Clip() : nullptr;
}

void SoundManager::SetAmbianceVolume(Ref<AudioClip> clip, float normalizedVolume) {
    // A running fade sets the weight again every frame, so the volume given here lasts only when
    // no fade is under way.
    if (const Payload* payload = Find(_ambOperations, clip))
        payload->Input->SetWeight(normalizedVolume);
}

void SoundManager::Purge(Operations& operations) {
    // FadeOut disconnects the input but leaves the entry behind; this is where it goes.
    std::erase_if(operations, [](const Payload& payload) { return !payload.Input; });
}

SoundManager::Payload& SoundManager::Add(Operations& operations, AudioMixerPlayable& mixer, Ref<AudioClip> clip) {
    Payload& payload = operations.emplace_back();
    payload.Index = mixer.Connect(clip);
    payload.Input = mixer.Input(payload.Index);
    return payload;
}

void SoundManager::BeginFadeIn(Payload& payload, float duration) {
    // The old fade has to end first. Two routines would fight over the weight, and a leftover
    // fade-out would disconnect the clip that has just been revived.
    StopRoutine(payload.Operation);
    payload.FadingOut = false;
    payload.Operation = StartRoutine(FadeIn(payload.Input, duration));
}

void SoundManager::BeginFadeOut(Payload& payload, AudioMixerPlayable& mixer, float duration) {
    StopRoutine(payload.Operation);
    payload.FadingOut = true;
    payload.Operation = StartRoutine(FadeOut(mixer, payload.Index, duration));
}

Routine SoundManager::FadeIn(Ref<AudioClipPlayable> input, float duration) {
    // Starting from the present weight avoids a jump: at weight 0.25 with a duration of 4, elapsed
    // begins at 1 and 3 seconds remain.
    for (float elapsed = input->Weight() * duration; elapsed < duration;) {
        co_await NextFrame{};
        // Unscaled time keeps fades going while the game is slowed or paused.
        elapsed += Time::UnscaledDelta();
        input->SetWeight(elapsed / duration);
    }
    input->SetWeight(1);
}

Routine SoundManager::FadeOut(Ref<AudioMixerPlayable> mixer, int index, float duration) {
    const Ref<AudioClipPlayable> input = mixer->Input(index);
    // The mirror of FadeIn: at weight 0.25 with a duration of 4, elapsed begins at 3 and 1 second
    // remains.
    for (float elapsed = (1 - input->Weight()) * duration; elapsed < duration;) {
        co_await NextFrame{};
        elapsed += Time::UnscaledDelta();
        input->SetWeight(1 - elapsed / duration);
    }
    // Losing its input is what marks the entry for Purge.
    mixer->Disconnect(index);
}

} // namespace Quorvel
