/*
 * Plays a clip on one lasting voice and one-shots on a small pool of others, all through a single
 * channel. The channel stores volume, pitch, pan and output, so a change to them reaches
 * everything the source is playing. The voices keep what differs between them: sound, looping,
 * gain and position. A voice must be routed after each start, because the channel drops it when it
 * ends.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Eager fingers must not pile up sound without end.
constexpr std::size_t MostOneShots = 16;

} // namespace

// `PlayOneShot` is listed in two forms because a default argument is lost in a member pointer: the
// lambda supplies the volume of 1 for callers that pass only a clip.
void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Field("output", &AudioSource::Output, &AudioSource::SetOutput)
        .Field("loop", &AudioSource::Loops, &AudioSource::SetLoops)
        .Field("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Field("pan", &AudioSource::Pan, &AudioSource::SetPan)
        .Field("playOnEnable", &AudioSource::_playOnEnable)
        .Property("time", &AudioSource::Time, &AudioSource::SetTime)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Operation("Play", &AudioSource::Play)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("PlayOneShot", [](AudioSource& source, Ref<AudioClip> clip) { source.PlayOneShot(clip); })
        .Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

AudioSource::AudioSource() : _channel(std::make_shared<Channel>()), _voice(std::make_shared<Voice>()) {}

// The one-shots are not stopped here. The channel shares their ownership and the mix shares the
// channel's, so they can outlast the source.
AudioSource::~AudioSource() {
    _voice->Stop();
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again must not interrupt it.
    if (clip == _clip)
        return;
    _clip = clip;
    _voice->SetSound(AudioClip::SoundOf(clip));
}

bool AudioSource::Loops() const {
    return _voice->loops;
}

void AudioSource::SetLoops(bool loops) {
    _voice->loops = loops;
}

float AudioSource::Volume() const {
    return _channel->volume;
}

void AudioSource::SetVolume(float volume) {
    _channel->volume = Clamp01(volume);
}

float AudioSource::Pitch() const {
    return _channel->pitch;
}

void AudioSource::SetPitch(float pitch) {
    _channel->pitch = pitch;
}

float AudioSource::Pan() const {
    return _channel->pan;
}

void AudioSource::SetPan(float pan) {
    _channel->pan = std::clamp(pan, -1.f, 1.f);
}

Ref<AudioBus> AudioSource::Output() const {
    return _channel->output;
}

void AudioSource::SetOutput(Ref<AudioBus> bus) {
    _channel->output = bus;
}

void AudioSource::Play() {
    if (!IsEnabled() || !Owner().IsActiveInHierarchy()) // its own OnEnable may be yet to come
        return;
    // Stopping rewinds, which makes a playing clip start over. A paused one skips this and so
    // keeps its place.
    if (_voice->IsPlaying())
        _voice->Stop();
    _voice->Play();
    // Harmless when the channel still holds the voice, as it takes no voice twice.
    Route(_voice);
}

void AudioSource::Pause() {
    _voice->Pause();
}

void AudioSource::Stop() {
    _voice->Stop();
    for (const auto& voice : _oneShots)
        voice->Stop();
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
    if (!clip)
        return;
    // Voices that have ended are used again before the pool grows. Only when all 16 are still
    // playing is the front one, which started longest ago, cut off for the new sound.
    auto spare = std::ranges::find_if(_oneShots, [](const auto& voice) { return !voice->IsPlaying(); });
    // `insert` may move the whole pool, so its result has to replace the old iterator.
    if (spare == _oneShots.end())
        spare =
            _oneShots.size() < MostOneShots ? _oneShots.insert(spare, std::make_shared<Voice>()) : _oneShots.begin();
    // With {A, B, C} and B spare, the order becomes {A, C, B}. The voice about to start is then at
    // the back, where the next lines pick it up.
    std::rotate(spare, spare + 1, _oneShots.end()); // the oldest stays in front

    const auto& voice = _oneShots.back();
    voice->SetSound(AudioClip::SoundOf(clip));
    // There is no upper limit here, so a one-shot may be louder than its clip: 2 doubles its
    // samples.
    voice->gain = std::max(volume, 0.f);
    voice->Play();
    Route(voice);
}

bool AudioSource::IsPlaying() const {
    return _voice->IsPlaying();
}

double AudioSource::Time() const {
    return _voice->Time();
}

void AudioSource::SetTime(double seconds) {
    _voice->SetTime(seconds);
}

// The history is recorded ahead of the channel's controls, so the volume has to be applied here.
// Pan and the gain of the buses stay out of the result.
void AudioSource::Spectrum(std::span<float> bins) const {
    Service<Audio>().Spectrum(History(), bins);
    for (float& bin : bins)
        bin *= Volume();
}

const SampleHistory& AudioSource::History() const {
    return _channel->History();
}

void AudioSource::Route(const std::shared_ptr<Voice>& voice) {
    _channel->Add(voice);
}

void AudioSource::OnEnable() {
    if (_playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    // `Stop` would end the one-shots as well, so only the clip's voice is addressed.
    _voice->Stop();
}

} // namespace Engine
