/*
 * Adds the component, asset, track and clip types of the cinematics to the runtime's type
 * registry. Types from Quorvel and from Zembrolin::TimelineExtras go into the same registry, and
 * some of them share a short name.
 */
#include "engine/scene/Runtime.h"
#include "game/cinematics/EncounterTrackControlTrack.h"
#include "game/cinematics/LipSyncLocalizer.h"
#include "game/cinematics/LipSyncTrack.h"
#include "game/cinematics/LocalizedAudioTrack.h"
#include "game/cinematics/SkeletonAnimationStateTrack.h"
#include "game/cinematics/SkeletonFlipTrack.h"
#include "game/cinematics/SkeletonLipSync.h"
#include "game/cinematics/SpeechBubbleMoodLibrary.h"
#include "game/cinematics/SubtitleManager.h"
#include "game/cinematics/SubtitleTrack.h"
#include "game/cinematics/TweenTrack.h"
#include "game/cinematics/VideoPlayableTrack.h"
#include "game/cinematics/VideoPlayerWrapper.h"

namespace Quorvel {

void RegisterCinematics(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<SpeechBubble>().Add<SpeechBubbleMoodLibrary>().Add<SubtitleManager>();
    types.Add<SubtitleTrack>().Add<SubtitleClip>();
    types.Add<Zembrolin::TimelineExtras::SubtitlesTrack>();
    // The full name is given because Quorvel has a SubtitleClip too. SubtitlesTrack above goes
    // without one, as its short name differs from SubtitleTrack.
    types.Add<Zembrolin::TimelineExtras::SubtitleClip>("Zembrolin.TimelineExtras.SubtitleClip");
    types.Add<EncounterTrackControlTrack>().Add<EncounterTrackControlClip>();
    types.Add<SkeletonFlipTrack>().Add<SkeletonFlipClip>();
    types.Add<SkeletonAnimationStateTrack>().Add<SkeletonAnimationStateClip>();
    types.Add<TweenTrack>().Add<TweenClip>();
    using namespace Timeline::VideoPlayer;
    // From here on the list matches the one in RegisterSpeechAndVideo, so a type added to one of
    // them does not appear in the other by itself.
    types.Add<SkeletonLipSync>().Add<LipSyncMoodLibrary>().Add<LipSyncTrack>().Add<LipSyncClip>();
    types.Add<LipSyncLocalizer>().Add<LocalizedAudioTrack>().Add<LocalizedAudioClip>();
    // Both classes share their short names with the Quorvel classes added just above, hence the
    // explicit names.
    types.Add<Zembrolin::TimelineExtras::LocalizedAudioTrack>("Zembrolin.TimelineExtras.LocalizedAudioTrack");
    types.Add<Zembrolin::TimelineExtras::LocalizedAudioClip>("Zembrolin.TimelineExtras.LocalizedAudioClip");
    types.Add<VideoPlayableTrack>().Add<VideoPlayableClip>().Add<VideoPlayerWrapper>();
}

} // namespace Quorvel
