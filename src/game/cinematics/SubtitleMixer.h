#pragma once

#include "game/cinematics/SubtitleTrack.h"
#include "game/cinematics/TimelineMixerBase.h"

namespace Engine {
class Camera;
}

namespace Quorvel {

/// Shows the active line in a bubble at its speaker, or at the edge of the view when the speaker is out of it.
/// After a line it may hold the whole cut-scene until a key is pressed.
class SubtitleMixer final : public TimelineMixerBase<Engine::Transform, SubtitleBehaviour> {
public:
    explicit SubtitleMixer(SubtitleSettings defaults) : _defaults(std::move(defaults)) {}

private:
    void Prepare(const Engine::TimelineFrame& frame) override;
    void Process(const Engine::TimelineFrame& frame) override;
    void StartClip() override;
    void ReadClip() override;
    void EndClip() override;
    void Director_stopped(Engine::TimelineDirector& director) override;
    void OnCreate() override;
    void OnDestroy() override;

    SpeechBubble& Bubble();
    void ShowText(const SubtitleClip& line);
    void ClearDisplay();
    void LetSpeakerGo();
    void ResumeReading();

    Engine::Vec3 SpeakerPoint(bool mirrored) const;
    bool IsMirrored() const { return _settings.FollowAnchorFlip && _flipped; }
    bool IsSpeakerInView() const;
    void SetUpForView(bool inView);
    void Place();
    void PlaceAtEdge(const Engine::Camera& camera, Engine::Rect room);

    SubtitleSettings _defaults, _settings; // the track's, and the active line's
    Engine::Ref<SpeechBubble> _bubble;
    Engine::Ref<Engine::Transform> _speaker; // kept in the camera's view while the line is on show
    Engine::Ref<Engine::Transform> _cast;    // who has lines in the cut-scene, while it plays
    bool _started = false;                   // the active line is on show
    bool _paused = false, _flipped = false, _inViewport = true;
};

} // namespace Quorvel
