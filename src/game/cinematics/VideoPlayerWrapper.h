#pragma once

#include "engine/video/VideoPlayer.h"

namespace Quorvel {

/// Lets editor events drive the video player on its object, and hear of its start and end.
class VideoPlayerWrapper final : public Engine::Component {
public:
    static void Describe(Engine::Type<VideoPlayerWrapper>& type);

    void Play();
    void Pause();
    void Stop();

private:
    void OnCreate() override;

    Engine::EditorEvent<> _onStarts, _onPaused, _onStopped;
    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
};

} // namespace Quorvel
