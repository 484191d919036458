/*
 * Swaps a timeline clip's recording when the localization service reports a change, from loading
 * until unloading.
 */
#include "game/cinematics/LocalizedAudioTrack.h"

namespace Quorvel {

using namespace Engine;

void LocalizedAudioClipBase::Describe(Type<LocalizedAudioClipBase>& type) {
    type.Base<AudioTrackClip>()
        .Field("Audio", &LocalizedAudioClipBase::Audio)
        .Property("IsEmpty", &LocalizedAudioClipBase::IsEmpty);
}

void LocalizedAudioClipBase::OnLoad() {
    Service<Localization>().Observe(this, &LocalizedAudioClipBase::ChangeClip_LocaleChange);
}

void LocalizedAudioClipBase::OnUnload() {
    Service<Localization>().TablesChanged.RemoveAll(this);
}

void LocalizedAudioClipBase::ChangeClip_LocaleChange() {
    if (const Ref<AudioClip> newClip = Audio.Get()) {
        // The new recording must be in place before the event, because the track's handler reads
        // the clip's length and name from it.
        clip = newClip;
        OnClipChanged.Raise();
    }
}

} // namespace Quorvel
