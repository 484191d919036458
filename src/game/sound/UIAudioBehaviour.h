/*
 * Keeps the interface's clips in an asset and plays them through one source at one volume. A play
 * call reads its clip and the volume at that moment, so a change to either is heard from the next
 * call on. Both `_setup` and `_source` must be set before the first call.
 */
#pragma once

#include "engine/audio/AudioSource.h"

namespace Quorvel::SounfSystem {

class UIAudioSetup final : public Engine::Asset {
public:
    static void Describe(Engine::Type<UIAudioSetup>& type);

    Engine::Ref<Engine::AudioClip> Hover, Clic, Open, Close;
};

/// Plays the interface's sounds over whatever its source is playing.
class UIAudioBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Type<UIAudioBehaviour>& type);

    void Clic() { _source->PlayOneShot(_setup->Clic, _volume); }
    void Hover() { _source->PlayOneShot(_setup->Hover, _volume); }
    void Open() { _source->PlayOneShot(_setup->Open, _volume); }
    void Close() { _source->PlayOneShot(_setup->Close, _volume); }

private:
    Engine::Ref<UIAudioSetup> _setup;
    Engine::Ref<Engine::AudioSource> _source;
    float _volume = 1;
};

} // namespace Quorvel::SounfSystem
