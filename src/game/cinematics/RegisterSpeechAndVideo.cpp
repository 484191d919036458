/*
 * Adds just the lip sync, localized audio and video types to the runtime's type registry, a subset
 * of what RegisterCinematics adds.
 */
#include "engine/scene/Runtime.h"
#include "game/cinematics/LipSyncLocalizer.h"
#include "game/cinematics/LipSyncTrack.h"
#include "game/cinematics/LocalizedAudioTrack.h"
#include "game/cinematics/SkeletonLipSync.h"
#include "game/cinematics/VideoPlayableTrack.h"
#include "game/cinematics/VideoPlayerWrapper.h"

namespace Quorvel {

void RegisterSpeechAndVideo(Engine::Runtime& runtime) {
    using namespace Timeline::VideoPlayer;
    Engine::Types& types = runtime.GetTypes();
    types.Add<SkeletonLipSync>().Add<LipSyncMoodLibrary>().Add<LipSyncTrack>().Add<LipSyncClip>();
    types.Add<LipSyncLocalizer>().Add<LocalizedAudioTrack>().Add<LocalizedAudioClip>();
    // The explicit names tell these two classes from the Quorvel ones of the same short name;
    // renaming the C++ classes leaves the registered names as they are.
    types.Add<Zembrolin::TimelineExtras::LocalizedAudioTrack>("Zembrolin.TimelineExtras.LocalizedAudioTrack");
    types.Add<Zembrolin::TimelineExtras::LocalizedAudioClip>("Zembrolin.TimelineExtras.LocalizedAudioClip");
    types.Add<VideoPlayableTrack>().Add<VideoPlayableClip>().Add<VideoPlayerWrapper>();
}

} // namespace Quorvel
