#pragma once

#include "engine/audio/AudioSource.h"

namespace Quorvel {

/// Keeps a source busy with clips chosen at random.
class InfinitSoundPlayer final : public Engine::Component {
public:
    static void Describe(Engine::Type<InfinitSoundPlayer>& type);

    void PlayInfinitySound();
    void StopInfinitySound();

private:
    void OnDisable() override { StopInfinitySound(); }
    Engine::Routine PlayForEver();

    Engine::Ref<Engine::AudioSource> _source;
    std::vector<Engine::Ref<Engine::AudioClip>> _clips;
};

} // namespace Quorvel
