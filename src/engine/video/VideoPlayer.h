#pragma once

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/video/TheoraDecoder.h"
#include "engine/video/VideoClip.h"

namespace Engine {

enum class VideoAspect { NoScaling, FitVertically, FitHorizontally, FitInside, FitOutside, Stretch };

/// The part of `view` that a picture of that many pixels takes up.
Rect FitVideo(Vec2 picture, Rect view, VideoAspect aspect);

/// Shows a video behind or over a camera's world, from its preparation until it is stopped.
/// It shows the picture that belongs to its time, skipping those it is too late for.
class VideoPlayer final : public Component {
public:
    enum class Plane { Far, Near };
    enum class SoundOutput { None, Direct, Source };

    static void Describe(Type<VideoPlayer>& type);

    /// Gets the first picture ready; `Prepared` follows before the frame is drawn.
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    void Play();
    void Pause();
    /// Rewinds, and takes the picture down.
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }

    /// Seconds into the video.
    double Time() const { return _time; }
    void SetTime(double seconds);
    /// While it has one, its time is the reference time times its speed; without, it follows `updateMode`.
    void SetReferenceTime(std::optional<double> seconds) { _referenceTime = seconds; }

    Ref<VideoClip> clip; // taken at preparation
    bool playOnEnable = false, loop = false;
    float speed = 1;
    UpdateMode updateMode = UpdateMode::GameTime;
    Ref<Camera> camera; // absent: whichever one draws
    Plane plane = Plane::Far;
    VideoAspect aspect = VideoAspect::FitHorizontally;
    float alpha = 1;
    SoundOutput soundOutput = SoundOutput::Direct;
    float directVolume = 1;
    Ref<AudioSource> source;

    Event<> Prepared, Started;
    /// Each time it reaches its end, looping or not.
    Event<> ReachedEnd;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Advance();
    void PlaySound();
    void RefreshPicture();
    void Draw(Painter& painter, Camera& drawing, Plane at);

    Ref<VideoClip> _open;
    std::optional<TheoraDecoder> _decoder;
    std::unique_ptr<Texture> _texture;
    std::shared_ptr<Voice> _voice = std::make_shared<Voice>();
    std::shared_ptr<Channel> _directChannel = std::make_shared<Channel>();
    std::optional<double> _referenceTime;
    double _time = 0;
    bool _prepared = false, _playing = false, _paused = false, _starting = false;
};

} // namespace Engine
