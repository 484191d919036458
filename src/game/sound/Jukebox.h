#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/store/SaveAdapter.h"

namespace Quorvel {

/// Plays musics from a list, and remembers in its scene's saved objects which one it last asked for.
class Jukebox final : public Engine::Component {
public:
    static void Describe(Engine::Type<Jukebox>& type);

    void PlaySync(Engine::Ref<Engine::AudioClip> clip) { Play(clip, true, _fadeDuration); }
    void PlayUnsync(Engine::Ref<Engine::AudioClip> clip) { Play(clip, false, _fadeDuration); }
    void PlaySyncImmediate(Engine::Ref<Engine::AudioClip> clip) { Play(clip, true, 0); }
    void PlayUnsyncImmediate(Engine::Ref<Engine::AudioClip> clip) { Play(clip, false, 0); }

    // These keep the active music if it is in the list, and else resume the remembered one, if there is one.
    void ReplaySync();
    void ReplayUnsync();

    /// Fades the music out, but remembers it.
    void Suspend();
    void Stop();

private:
    void OnStart() override;
    void Play(Engine::Ref<Engine::AudioClip> clip, bool sync, float fadeDuration);
    void UpdateIndex(Engine::Ref<Engine::AudioClip> clip);
    int IndexOf(Engine::Ref<Engine::AudioClip> clip) const;
    Engine::Ref<Engine::AudioClip> MusicToReplay() const;

    std::vector<Engine::Ref<Engine::AudioClip>> _availableMusics;
    float _fadeDuration = 1;
    bool _playOnStart = false;
    int _playingIndex = -1;
};

struct JukeboxSaveAdapter : Engine::SaveAdapter {
    JukeboxSaveAdapter() : SaveAdapter(Engine::TypeOf<Jukebox>(), {"_playingIndex"}) {}
};

} // namespace Quorvel
