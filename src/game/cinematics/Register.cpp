#include "engine/scene/Runtime.h"
#include "game/cinematics/EncounterTrackControlTrack.h"
#include "game/cinematics/SkeletonAnimationStateTrack.h"
#include "game/cinematics/SkeletonFlipTrack.h"
#include "game/cinematics/SpeechBubbleMoodLibrary.h"
#include "game/cinematics/SubtitleManager.h"
#include "game/cinematics/SubtitleTrack.h"
#include "game/cinematics/TweenTrack.h"

namespace Quorvel {

void RegisterCinematics(Engine::Runtime& runtime) {
    Engine::Types& types = runtime.GetTypes();
    types.Add<SpeechBubble>().Add<SpeechBubbleMoodLibrary>().Add<SubtitleManager>();
    types.Add<SubtitleTrack>().Add<SubtitleClip>();
    types.Add<Zembrolin::TimelineExtras::SubtitlesTrack>();
    types.Add<Zembrolin::TimelineExtras::SubtitleClip>("Zembrolin.TimelineExtras.SubtitleClip");
    types.Add<EncounterTrackControlTrack>().Add<EncounterTrackControlClip>();
    types.Add<SkeletonFlipTrack>().Add<SkeletonFlipClip>();
    types.Add<SkeletonAnimationStateTrack>().Add<SkeletonAnimationStateClip>();
    types.Add<TweenTrack>().Add<TweenClip>();
}

} // namespace Quorvel
