#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

/// A volume control that sources and other buses play through.
class AudioBus final : public Asset {
public:
    static void Describe(Type<AudioBus>& type);

    /// The factor on what enters here, down to the speaker.
    float Gain() const;

    float volume = 0;      // decibels; -80 and below is silence
    std::string parameter; // the name under which its mixer exposes the volume
    Ref<AudioBus> output;

private:
    void OnValidate() override;
};

/// A set of buses whose volumes are exposed by name.
class AudioMixer final : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// In decibels. False when no bus exposes that name.
    bool SetParameter(const std::string& name, float value);
    std::optional<float> Parameter(const std::string& name) const;

private:
    AudioBus* FindBus(const std::string& parameter) const;

    std::vector<Ref<AudioBus>> _buses;
};

} // namespace Engine
