/*
 * Plays a video inside a timeline clip by steering a video player of the clip's own from the
 * clip's callbacks. OnCreate builds that player and copies the clip's settings into it. The
 * track's mixer watches the director's time and has a behaviour preload its video shortly before
 * the clip starts. After that OnPlay and OnPause start and halt the player, while Prepare keeps
 * its reference time, opacity and volume in line with the clip. They share _time, which
 * Synchronise turns into a position in the video.
 */
#include "game/cinematics/VideoPlayableTrack.h"

#include "engine/scene/Scenes.h"
#include "engine/timeline/TimelineDirector.h"

#include <cmath>

namespace Timeline::VideoPlayer {
namespace {

using Player = Engine::VideoPlayer;
using Engine::TimelineFrame;

/// Owns a player of its own, on an object that lives as long as it does.
class VideoPlayableBehaviour final : public Engine::ClipPlayable {
public:
    // The window excludes its early end and includes the start: with a start of 5 and a
    // preloadTime of 0.3 it runs from just after 4.7 up to 5. A preloadTime of zero or less leaves
    // no window, so nothing is preloaded.
    void PrepareIfDue(double rootTime) {
        if (!videoPlayer || videoPlayer->IsPrepared() || preparing)
            return;
        if (rootTime > startTime || rootTime <= startTime - std::max(preloadTime, 0.0))
            return;
        videoPlayer->alpha = 0;
        Report("prepare video");
        videoPlayer->SetTime(clipInTime);
        videoPlayer->Prepare();
        videoPlayer->Prepared.AddOnce(this, [this] { Report("Video is ready to play"); });
        // Holds off a second request on the following frames, while IsPrepared is still false.
        preparing = true;
    }

private:
    void OnCreate() override {
        if (Director().updateMode == Engine::UpdateMode::Manual)
            throw Engine::Error("The playable director is updated manually which is actually not supported by the "
                                "video player used in the timeline");
        const auto& clip = static_cast<VideoPlayableClip&>(Clip());
        preloadTime = clip.preloadTime;
        clipInTime = clip.clipIn;
        startTime = clip.start;

        // The video can be read without a check, since CreatePlayable makes this behaviour only
        // for a clip that has one.
        Engine::SceneObject& object = Engine::NewObject(clip.videoClip->Name());
        // The object outlives scene changes, so OnDestroy has to destroy it.
        Engine::Service<Engine::Scenes>().KeepAcrossLoads(object);
        Player& player = object.Add<Player>();
        player.clip = clip.videoClip;
        player.camera = clip.targetCamera;
        const bool isNear = clip.renderMode == VideoPlayableClip::RenderMode::CameraNearPlane;
        player.plane = isNear ? Player::Plane::Near : Player::Plane::Far;
        player.updateMode = Director().updateMode;
        player.aspect = clip.aspectRatio;
        player.loop = clip.loop;
        player.source = clip.audioSource;
        // Mute wins over an audio source; with neither, the player's default output stays.
        if (clip.mute || clip.audioSource)
            player.soundOutput = clip.mute ? Player::SoundOutput::None : Player::SoundOutput::Source;
        videoPlayer = player;
        Synchronise();
    }

    void OnDestroy() override {
        if (!videoPlayer)
            return;
        videoPlayer->Stop();
        Engine::Destroy(videoPlayer->Owner());
    }

    void OnPlay(const TimelineFrame& frame) override {
        if (!videoPlayer)
            return;
        Report("Video start requested");
        Synchronise();
        // A speed of 0 or below becomes 0.1, which also keeps the division in Prepare away from
        // zero.
        videoPlayer->speed = std::clamp(static_cast<float>(frame.speed), 0.1f, 10.f);
        videoPlayer->Play();
        preparing = false;
    }

    void OnPause(const TimelineFrame& frame) override {
        preparing = false;
        // A clip that still has weight is paused rather than stopped.
        if (videoPlayer && frame.weight > 0)
            Hold();
        else if (videoPlayer)
            videoPlayer->Stop();
    }

    void Prepare(const TimelineFrame& frame) override {
        _time = Time();
        if (!videoPlayer)
            return;
        // A looping video goes on as long as playback does; any other is held once _time reaches
        // its length.
        if (frame.isPlayback && (videoPlayer->loop || _time < videoPlayer->clip->Length())) {
            if (!videoPlayer->IsPlaying() || frame.jumped) {
                Synchronise();
                videoPlayer->Play();
            }
            // At speed 2 a _time of 6 gives a reference time of 3.
            videoPlayer->SetReferenceTime(_time / videoPlayer->speed);
        } else {
            videoPlayer->SetReferenceTime(std::nullopt);
            Hold();
        }
        videoPlayer->alpha = videoPlayer->directVolume = frame.weight;
    }

    void Hold() {
        if (!videoPlayer->IsPaused())
            videoPlayer->Pause();
        Synchronise();
    }

    // For a video of 10 seconds, a _time of 23 gives position 3 when looping and 10 otherwise.
    // Needs a player, which the callers check first.
    void Synchronise() {
        const double length = videoPlayer->clip->Length();
        videoPlayer->SetTime(videoPlayer->loop ? std::fmod(_time, length) : std::min(_time, length));
    }

    void Report(std::string_view what) const {
        Engine::Log::Info("{} - {} ({})", what, videoPlayer->clip->Name(), static_cast<float>(Engine::Time::Now()));
    }

    Engine::Ref<Player> videoPlayer;
    double preloadTime = 0, clipInTime = 0, startTime = 0;
    bool preparing = false;
    double _time = 0;
};

class VideoPlayableMixer final : public Engine::TrackMixer {
    void Prepare(const TimelineFrame&) override {
        // The cast passes over the inputs of clips without a video, which have the base class's
        // playable.
        for (int i = 0; i < InputCount(); ++i)
            if (auto* behaviour = dynamic_cast<VideoPlayableBehaviour*>(&Input(i)))
                behaviour->PrepareIfDue(Director().Time());
    }
};

} // namespace

void VideoPlayableClip::Describe(Engine::Type<VideoPlayableClip>& type) {
    type.Base<TimelineClip>()
        .Field("videoClip", &VideoPlayableClip::videoClip)
        .Field("mute", &VideoPlayableClip::mute)
        .Field("loop", &VideoPlayableClip::loop)
        .Field("preloadTime", &VideoPlayableClip::preloadTime)
        .Field("aspectRatio", &VideoPlayableClip::aspectRatio)
        .Field("renderMode", &VideoPlayableClip::renderMode)
        .Field("targetCamera", &VideoPlayableClip::targetCamera)
        .Field("audioSource", &VideoPlayableClip::audioSource);
}

std::unique_ptr<Engine::ClipPlayable> VideoPlayableClip::CreatePlayable() {
    if (!videoClip)
        return TimelineClip::CreatePlayable();
    return std::make_unique<VideoPlayableBehaviour>();
}

std::unique_ptr<Engine::TrackMixer> VideoPlayableTrack::CreateMixer() {
    return std::make_unique<VideoPlayableMixer>();
}

} // namespace Timeline::VideoPlayer
