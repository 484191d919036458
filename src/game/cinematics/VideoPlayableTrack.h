#pragma once

#include "engine/timeline/Timeline.h"
#include "engine/video/VideoPlayer.h"

namespace Timeline::VideoPlayer {

/// A video in step with the timeline. Its weight fades the picture, and the sound unless that goes to a source.
class VideoPlayableClip final : public Engine::TimelineClip {
public:
    enum class RenderMode { CameraFarPlane, CameraNearPlane };

    static void Describe(Engine::Type<VideoPlayableClip>& type);

    std::unique_ptr<Engine::ClipPlayable> CreatePlayable() override;
    bool CanBlend() const override { return true; }
    double ContentLength() const override { return videoClip ? videoClip->Length() : 0; }

    Engine::Ref<Engine::VideoClip> videoClip;
    bool mute = false, loop = true;
    double preloadTime = 0.3; // seconds before its start at which the video is prepared
    Engine::VideoAspect aspectRatio = Engine::VideoAspect::FitHorizontally;
    RenderMode renderMode = RenderMode::CameraFarPlane;
    Engine::Ref<Engine::Camera> targetCamera;
    Engine::Ref<Engine::AudioSource> audioSource;
};

class VideoPlayableTrack final : public Engine::TrackOf<VideoPlayableClip> {
public:
    std::unique_ptr<Engine::TrackMixer> CreateMixer() override;
};

} // namespace Timeline::VideoPlayer
