#pragma once

#include "engine/audio/AudioSource.h"

namespace Quorvel {

/// Takes a source from its present volume to another in `_fadeDuration` seconds of game time. One fade at a time.
class AudioFader final : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioFader>& type);

    void FadeIn(Engine::Ref<Engine::AudioSource> source) { Fade(source, 1); }
    void FadeOut(Engine::Ref<Engine::AudioSource> source) { Fade(source, 0); }
    void Fade(Engine::Ref<Engine::AudioSource> source, float targetVolume);

private:
    Engine::Routine RunFade(Engine::Ref<Engine::AudioSource> source, float target);

    float _fadeDuration = 0;
    Engine::EditorEvent<> _onFadeStart, _onFadeEnd;
};

} // namespace Quorvel
