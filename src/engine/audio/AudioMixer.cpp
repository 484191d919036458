/*
 * Turns bus volumes in decibels into one linear factor along a chain of outputs, and lets a mixer
 * reach its buses by parameter name. `Gain` calls itself for each output and has no limit of its
 * own, so it relies on `OnValidate` having refused circles.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Silence = -80, Loudest = 20; // decibels
constexpr int LongestChain = 32;

} // namespace

void AudioBus::Describe(Type<AudioBus>& type) {
    type.Field("volume", &AudioBus::volume).Field("parameter", &AudioBus::parameter).Field("output", &AudioBus::output);
}

// Counting replaces a list of visited buses: a chain of 32, this bus included, passes, and the
// 33rd step throws.
void AudioBus::OnValidate() {
    int length = 0;
    for (const AudioBus* bus = this; bus; bus = bus->output.Get())
        if (++length > LongestChain)
            throw Error("its output leads round in a circle");
}

// A volume of -6 gives 10^(-6/20), about 0.5, and played into another bus at -6 about 0.25.
// Anything above 20 counts as 20, a factor of 10.
float AudioBus::Gain() const {
    const float own = volume > Silence ? std::pow(10.f, std::min(volume, Loudest) / 20) : 0;
    return output ? own * output->Gain() : own;
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("buses", &AudioMixer::_buses).Operation("SetParameter", &AudioMixer::SetParameter);
}

bool AudioMixer::SetParameter(const std::string& name, float value) {
    AudioBus* bus = FindBus(name);
    if (bus)
        bus->volume = value;
    return bus != nullptr;
}

std::optional<float> AudioMixer::Parameter(const std::string& name) const {
    const AudioBus* bus = FindBus(name);
    return bus ? std::optional(bus->volume) : std::nullopt;
}

// Absent buses are skipped, and the first of several with the same name wins. An empty name finds
// nothing, or it would match a bus that exposes none.
AudioBus* AudioMixer::FindBus(const std::string& parameter) const {
    for (const Ref<AudioBus>& bus : _buses)
        if (bus && !parameter.empty() && bus->parameter == parameter)
            return bus.Get();
    return nullptr;
}

} // namespace Engine
