/*
 * Plays looping clips side by side and blends them by weight into audio sources. Each filled port
 * of a mixer owns a playable, and each playable owns a voice whose gain is its weight. `Drive`
 * hands the voices to the mixer's source, whose channel sums them. It has to run before the mix,
 * because a channel lets go of a voice that has fallen silent and hears it again only once it is
 * routed anew.
 */
#include "engine/audio/AudioGraph.h"

#include "engine/audio/Audio.h"

namespace Engine {

// The gain of 0 keeps a newly connected clip silent until it is given a weight.
AudioClipPlayable::AudioClipPlayable(Ref<AudioClip> clip) : _clip(clip), _voice(std::make_shared<Voice>()) {
    _voice->SetSound(AudioClip::SoundOf(clip));
    _voice->loops = true;
    _voice->gain = 0;
}

AudioClipPlayable::~AudioClipPlayable() {
    _voice->Stop();
}

void AudioClipPlayable::SetTime(double seconds) {
    _voice->SetTime(seconds);
}

float AudioClipPlayable::Weight() const {
    return _voice->gain;
}

void AudioClipPlayable::SetWeight(float weight) {
    _voice->gain = Clamp01(weight);
}

AudioClipPlayable* AudioMixerPlayable::Input(int port) const {
    return port >= 0 && port < std::ssize(_ports) ? _ports[port].get() : nullptr;
}

int AudioMixerPlayable::Connect(Ref<AudioClip> clip) {
    // With ports {A, empty, B} this finds 1. With none empty it equals the size, and one port is
    // appended.
    const auto port = std::ranges::find(_ports, nullptr, &std::unique_ptr<AudioClipPlayable>::get) - _ports.begin();
    if (port == std::ssize(_ports))
        _ports.emplace_back();
    _ports[port] = std::make_unique<AudioClipPlayable>(clip);
    return static_cast<int>(port);
}

void AudioMixerPlayable::Disconnect(int port) {
    if (Input(port))
        Retire(std::move(_ports[port]));
}

AudioGraph::AudioGraph(std::string name) : _name(std::move(name)) {
    Service<Audio>().Add(*this);
}

AudioMixerPlayable& AudioGraph::AddMixer(Ref<AudioSource> output, int ports) {
    return *_mixers.emplace_back(std::make_unique<AudioMixerPlayable>(output, ports));
}

double AudioGraph::Now() {
    return Service<Audio>().MixedTime();
}

void AudioGraph::Drive() {
    for (const auto& mixer : _mixers) {
        for (const auto& input : mixer->_ports) {
            if (!input)
                continue;
            if (!_playing || !mixer->_output) {
                // Pausing keeps the clip's place, where stopping would rewind it.
                input->_voice->Pause();
                continue;
            }
            // The clips follow the game's time scale: at 0.5 they run at half speed.
            input->_voice->pitch = Time::Scale();
            input->_voice->Play();
            mixer->_output->Route(input->_voice);
        }
    }
}

} // namespace Engine
