#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Quorvel {

/// Plays an ambiance for as long as it stays enabled.
class AmbiancePlayer final : public Engine::Component {
public:
    static void Describe(Engine::Type<AmbiancePlayer>& type);

    void Play(Engine::Ref<Engine::AudioClip> clip) { Start(clip, _fadeDuration); }
    void PlayImmediate(Engine::Ref<Engine::AudioClip> clip) { Start(clip, 0); }
    /// The one that it started last, and never another that has taken its index since.
    void Stop();

private:
    void OnStart() override;
    void OnDisable() override { Stop(); }
    void Start(Engine::Ref<Engine::AudioClip> clip, float fadeDuration);

    float _fadeDuration = 1;
    Engine::Ref<Engine::AudioClip> _startClip;
    bool _playOnStart = false;
    int _inputIndex = -1;
    Engine::Ref<Engine::AudioClip> _startedClip;
};

} // namespace Quorvel
