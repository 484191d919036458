#pragma once

#include "engine/locale/Localized.h"
#include "engine/timeline/AudioTrack.h"

namespace Quorvel {

using LocalizedAudioAsset = Engine::LocalizedAsset<Engine::AudioClip>;

/// A sound that follows the language. Where a language has no recording, it keeps the one it had.
class LocalizedAudioClipBase : public Engine::AudioTrackClip {
public:
    static void Describe(Engine::Type<LocalizedAudioClipBase>& type);

    bool IsEmpty() const { return Audio.IsEmpty(); }

    LocalizedAudioAsset Audio;
    Engine::Event<> OnClipChanged;

private:
    void OnLoad() override;
    void OnUnload() override;
    void ChangeClip_LocaleChange();
};

/// An audio track that gives each of its clips of type `Clip` the length and the name of its recording.
template <class Clip>
class LocalizedAudioTrackOf : public Engine::AudioTrack {
    void OnLoad() override {
        for (const auto& entry : clips) {
            if (auto* clip = entry.template As<Clip>()) {
                clip->OnClipChanged.Add(this, [changed = Engine::Ref(clip)] { Refresh(*changed); });
                Refresh(*clip);
            }
        }
    }

    static void Refresh(Clip& clip) {
        if (clip.IsEmpty() || !clip.clip)
            return;
        clip.duration = clip.ContentLength();
        clip.SetName(clip.clip->Name());
    }
};

class LocalizedAudioClip final : public LocalizedAudioClipBase {};
class LocalizedAudioTrack final : public LocalizedAudioTrackOf<LocalizedAudioClip> {};

} // namespace Quorvel

// The names that older timelines use.
namespace Zembrolin::TimelineExtras {

using LocalizedAudioAsset = Quorvel::LocalizedAudioAsset;
class LocalizedAudioClip final : public Quorvel::LocalizedAudioClipBase {};
class LocalizedAudioTrack final : public Quorvel::LocalizedAudioTrackOf<LocalizedAudioClip> {};

// No track creates these two.
class LocalizedAudioTrackMixer final : public Engine::TrackMixer {};
class LocalizedAudioBehaviour final : public Engine::ClipPlayable {
public:
    std::vector<Engine::Ref<Engine::AudioClip>> AudioHandles;

private:
    void OnCreate() override { Engine::Log::Info("<color=lime>Creating playable</color>"); }
    void OnGraphStop() override { Engine::Log::Info("<color=lime>STOP graph</color>"); }
    void OnDestroy() override { Engine::Log::Info("<color=lime>DESTROY playable behaviour</color>"); }
};

} // namespace Zembrolin::TimelineExtras
