/*
 * Forwards play, pause and stop to the video player on the same object and raises editor events in
 * return. Pause and Stop raise theirs directly, while the start event waits for the player's own
 * signal.
 */
#include "game/cinematics/VideoPlayerWrapper.h"

namespace Quorvel {

void VideoPlayerWrapper::Describe(Engine::Type<VideoPlayerWrapper>& type) {
    type.Field("_onStarts", &VideoPlayerWrapper::_onStarts)
        .Field("_onPaused", &VideoPlayerWrapper::_onPaused)
        .Field("_onStopped", &VideoPlayerWrapper::_onStopped)
        .Operation("Play", &VideoPlayerWrapper::Play)
        .Operation("Pause", &VideoPlayerWrapper::Pause)
        .Operation("Stop", &VideoPlayerWrapper::Stop);
}

void VideoPlayerWrapper::OnCreate() {
    _videoPlayer = Owner().Find<Engine::VideoPlayer>();
    _videoPlayer->Started.Add(this, [this] { _onStarts.Raise(); });
    // A looping video also gets to its end but plays on, so only one that does not loop counts as
    // stopped here.
    _videoPlayer->ReachedEnd.Add(this, [this] {
        if (!_videoPlayer->loop)
            _onStopped.Raise();
    });
}

void VideoPlayerWrapper::Play() {
    _videoPlayer->Play();
}

void VideoPlayerWrapper::Pause() {
    _videoPlayer->Pause();
    _onPaused.Raise();
}

void VideoPlayerWrapper::Stop() {
    _videoPlayer->Stop();
    _onStopped.Raise();
}

} // namespace Quorvel
