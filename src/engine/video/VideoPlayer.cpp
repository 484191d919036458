/*
 * Keeps a video's time and shows the picture and sound that belong to it. Each late update moves
 * the time while playing and makes the voice follow; the draw callbacks then decode the picture
 * for that time and paint it. Prepare opens the decoder and texture, and Stop drops them, so both
 * exist while _open is set.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/render/Rendering.h"

#include <cmath>

namespace Engine {

Rect FitVideo(Vec2 picture, Rect view, VideoAspect aspect) {
    // A 100 by 50 picture in a 200 by 200 view has fit (2, 4): FitInside gives 200 by 100,
    // FitOutside 400 by 200, both centred.
    const Vec2 fit = view.Size() / picture;
    Vec2 size = picture;
    switch (aspect) {
    case VideoAspect::NoScaling: break;
    case VideoAspect::FitVertically: size *= fit.y; break;
    case VideoAspect::FitHorizontally: size *= fit.x; break;
    case VideoAspect::FitInside: size *= std::min(fit.x, fit.y); break;
    case VideoAspect::FitOutside: size *= std::max(fit.x, fit.y); break;
    case VideoAspect::Stretch: size *= fit; break;
    }
    const Vec2 corner = view.Center() - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::clip)
        .Field("playOnEnable", &VideoPlayer::playOnEnable)
        .Field("loop", &VideoPlayer::loop)
        .Field("speed", &VideoPlayer::speed)
        .Field("updateMode", &VideoPlayer::updateMode)
        .Field("camera", &VideoPlayer::camera)
        .Field("plane", &VideoPlayer::plane)
        .Field("aspect", &VideoPlayer::aspect)
        .Field("alpha", &VideoPlayer::alpha)
        .Field("soundOutput", &VideoPlayer::soundOutput)
        .Field("directVolume", &VideoPlayer::directVolume)
        .Field("source", &VideoPlayer::source)
        .Property("time", &VideoPlayer::Time, &VideoPlayer::SetTime)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Property("isPrepared", &VideoPlayer::IsPrepared)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}

// Does nothing while the same clip is open. A changed clip replaces the decoder, texture and
// sound, but the time stays.
void VideoPlayer::Prepare() {
    if (!clip || clip == _open)
        return;
    _decoder.emplace(clip->pictures);
    _texture = std::make_unique<Texture>(clip->pictures->width, clip->pictures->height);
    _voice->SetSound(clip->sound);
    // Must be set before RefreshPicture, which takes the frame rate from it.
    _open = clip;
    RefreshPicture();
}

void VideoPlayer::Play() {
    if (_playing || !IsEnabled() || !Owner().IsActiveInHierarchy())
        return;
    Prepare();
    // A video left at its end starts over. With a reference time there is nothing to rewind, since
    // Advance takes the time from that.
    if (_open && !_referenceTime && _time >= _open->Length())
        _time = 0;
    _playing = _starting = true;
    _paused = false;
}

void VideoPlayer::Pause() {
    Prepare();
    _playing = false;
    _paused = true;
    _voice->Pause();
}

void VideoPlayer::Stop() {
    _prepared = _playing = _paused = false;
    _time = 0;
    _open = nullptr;
    _decoder.reset();
    _texture.reset();
    _voice->Stop();
}

// Clamps against clip rather than _open, so a time can be set before preparation. The picture
// catches up at the next draw.
void VideoPlayer::SetTime(double seconds) {
    _time = clip && seconds > 0 ? std::min(seconds, clip->Length()) : 0;
    _voice->Pause(); // it finds its place again when it next plays
}

void VideoPlayer::OnEnable() {
    // Both layers are subscribed and Draw turns away the one that does not match, so plane may
    // change while the player is enabled.
    auto& rendering = Service<Rendering>();
    rendering.BehindWorld.Add(this, [this](Painter& painter, Camera& drawing) { Draw(painter, drawing, Plane::Far); });
    rendering.OverWorld.Add(this, [this](Painter& painter, Camera& drawing) { Draw(painter, drawing, Plane::Near); });
    if (playOnEnable)
        Play();
}

void VideoPlayer::OnDisable() {
    Service<Rendering>().BehindWorld.RemoveAll(this);
    Service<Rendering>().OverWorld.RemoveAll(this);
    Stop();
}

void VideoPlayer::OnLateUpdate() {
    // The exchange raises Prepared once until Stop clears the flag, and ahead of the Started that
    // Advance may raise in the same update.
    if (_open && !std::exchange(_prepared, true))
        Prepared.Raise();
    if (_playing)
        Advance();
}

// The first update after Play adds no step, so the opening picture is not skipped. For a length of
// 10, time 9.9 and step 0.2, a looping video goes on at 0.1, while one that does not loop stops at
// 10.
void VideoPlayer::Advance() {
    const bool starting = std::exchange(_starting, false);
    const double before = _time;
    const double length = _open ? _open->Length() : 0; // a missing video ends at once, so that nobody waits for it
    const double reached =
        _referenceTime ? *_referenceTime * speed : _time + (starting ? 0 : FrameStep(updateMode) * speed);
    const bool wraps = loop && length > 0;
    _time = std::max(wraps ? std::fmod(reached, length) : std::min(reached, length), 0.0);
    // A reference time can stay past the length: 25 and then 25.1 in a looping video of 10 give 5
    // and 5.1. Only a fall in time counts as another end.
    const bool ended = reached >= length && (!wraps || _time < before);
    _playing = wraps || !ended;

    // When the time stands still the voice is paused, or it would run ahead of the picture.
    if (_playing && (starting || _time != before))
        PlaySound();
    else
        _voice->Pause();
    if (starting)
        Started.Raise();
    if (ended)
        ReachedEnd.Raise();
}

void VideoPlayer::PlaySound() {
    const bool direct = soundOutput == SoundOutput::Direct;
    if (!direct && !(soundOutput == SoundOutput::Source && source))
        return _voice->Pause();
    _voice->loops = loop;
    // The pitch combines the player's speed with that of its clock, so the sound keeps pace with
    // _time.
    _voice->pitch = speed * ClockSpeed(updateMode);
    _voice->Follow(_time);
    _directChannel->volume = directVolume;
    if (direct)
        _directChannel->Add(_voice);
    else
        source->Route(_voice);
}

void VideoPlayer::RefreshPicture() {
    constexpr double rounding = 1e-4; // frames
    // A product can land just below a whole frame: 0.29 seconds at 100 frames a second gives
    // 28.999..., which would truncate to 28 without the rounding.
    if (!_decoder->MoveTo(static_cast<std::int64_t>(_time * _open->pictures->frameRate + rounding)))
        return;
    _decoder->CopyPixels(_texture->EditPixels());
    _texture->Upload();
}

void VideoPlayer::Draw(Painter& painter, Camera& drawing, Plane at) {
    if (at != plane || !_open || !(alpha > 0) || (camera && camera.Get() != &drawing))
        return;
    // Decoding waits until the video is really painted, so a hidden one does no such work as its
    // time runs on.
    RefreshPicture();
    const Mat4 view = painter.View();
    // The rectangle is in screen coordinates, so the camera's view must not move it. The old view
    // is put back for whatever is painted next.
    painter.SetView(Mat4(1));
    painter.DrawRect(_texture.get(), Mat4(1), FitVideo(_texture->Size(), drawing.ScreenRect(), aspect),
                     {1, 1, 1, Clamp01(alpha)});
    painter.SetView(view);
}

} // namespace Engine
