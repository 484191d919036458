#pragma once

#include "engine/audio/AudioSource.h"

namespace Quorvel {

class ClipSynchronizer final : public Engine::Component {
public:
    static void Describe(Engine::Type<ClipSynchronizer>& type);

    /// Puts the source at the music's phase.
    void SyncWithSource(Engine::Ref<Engine::AudioSource> target);
};

} // namespace Quorvel
