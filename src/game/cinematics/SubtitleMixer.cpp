/*
 * Plays the lines of one speaker: it borrows a bubble from the pool, dresses it with the merged
 * settings of track and clip, and places it on the canvas. The base picks the clip in `Prepare`
 * and calls `StartClip`, `ReadClip` and `EndClip` from `Process`; while `_paused` is set, the base
 * is bypassed in both and `Process` waits for a button. `_started` guards the later steps, since
 * subtitles can be switched off or the bubble destroyed in the middle of a line.
 */
#include "game/cinematics/SubtitleMixer.h"

#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/cinematics/SubtitleManager.h"
#include "game/cinematics/ViewportUtility.h"
#include "game/core/Blackboard.h"
#include "game/util/CanvasExtension.h"

#include <cmath>

namespace Quorvel {

using Engine::Camera;
using Engine::Vec2;
using Engine::Vec3;

namespace {

Vec2 CanvasPoint(Vec3 world) {
    return CanvasExtension::WorldToCanvasPoint(*SubtitleManager::Instance()->Canvas, Vec2(world));
}

/// Takes `listed` off the list, even when its object has gone meanwhile, and forgets it.
void Unlist(std::vector<Engine::Ref<Engine::Transform>>& list, Engine::Ref<Engine::Transform>& listed) {
    // `listed` is emptied at once, so a second call does nothing. At most one entry is erased, so
    // another mixer that listed the same transform keeps its own.
    if (const Engine::Handle handle = std::exchange(listed, nullptr).GetHandle(); handle != Engine::Handle{})
        if (const auto one = std::ranges::find(list, handle, &Engine::Ref<Engine::Transform>::GetHandle);
            one != list.end())
            list.erase(one);
}

/// The camera's view less the margin, in canvas points.
Engine::Rect RoomOnCanvas(const Camera& camera, float margin) {
    const Engine::Rect view = camera.ScreenRect();
    // The margin counts in screen pixels, so it is taken off before the conversion: a view from 0
    // to 1920 with a margin of 15 leaves 15 to 1905.
    const Vec2 lower = CanvasPoint(camera.ScreenToWorld(view.Min() + margin));
    const Vec2 upper = CanvasPoint(camera.ScreenToWorld(view.Max() - margin));
    return {lower.x, lower.y, upper.x - lower.x, upper.y - lower.y};
}

} // namespace

void SubtitleMixer::Prepare(const Engine::TimelineFrame& frame) {
    if (!_paused)
        TimelineMixerBase::Prepare(frame);
}

void SubtitleMixer::Process(const Engine::TimelineFrame& frame) {
    const bool shown = Blackboard::Instance().ShowSubtitles();
    _started = _started && shown && _bubble;
    if (!_paused) {
        if (shown)
            TimelineMixerBase::Process(frame);
    } else if (!_started || Engine::Service<Engine::Input>().WasAnyButtonPressed()) {
        // A hold whose line is no longer on show ends without a button, or the cut-scene would
        // stand still with nothing to dismiss.
        ClearDisplay();
        ResumeReading();
    } else {
        ReadClip();
    }
}

void SubtitleMixer::StartClip() {
    ClearDisplay();
    const SubtitleClip& line = _currentBehaviour->Line();
    _settings = line.Over(_defaults);
    const auto* skeleton = _binding->Owner().Find<Engine::SkeletonAnimation>();
    _flipped = (skeleton ? skeleton->Scale().x : _binding->WorldScale().x) < 0;

    // `Bubble` clears the display when it borrows a new bubble, and that takes the speaker off the
    // list, so this has to come before the speaker is added.
    Bubble().SetStyle(_settings.Style);
    _bubble->Owner().SetActive(true);
    Engine::Service<Engine::Speakers>().shown.push_back(_speaker = _binding);
    SetUpForView(IsSpeakerInView());
    ShowText(line);
    _started = true;
    // With `FollowCharacter`, the `ReadClip` of the same frame places the bubble; without it, this
    // is the only placing.
    if (!_settings.FollowCharacter)
        Place();
}

void SubtitleMixer::ReadClip() {
    if (_started && _binding && _settings.FollowCharacter)
        Place();
}

// Runs only when no clip has weight, so a line followed directly by another never holds the
// cut-scene.
void SubtitleMixer::EndClip() {
    if (!_started)
        return;
    if (!_settings.CanPauseTimeline || !Blackboard::Instance().AllowPauseInTimeline)
        return ClearDisplay();
    _director->SetSpeed(0);
    _bubble->SetSkipIndicator(true);
    _paused = true;
}

void SubtitleMixer::ResumeReading() {
    _director->SetSpeed(1);
    _paused = false;
}

void SubtitleMixer::Director_stopped(Engine::TimelineDirector&) {
    ClearDisplay();
    _paused = false;
}

void SubtitleMixer::LetSpeakerGo() {
    Unlist(Engine::Service<Engine::Speakers>().shown, _speaker);
}

void SubtitleMixer::OnCreate() {
    TimelineMixerBase::OnCreate();
    if (InputCount() > 0 && (_cast = Binding<Engine::Transform>()))
        Engine::Service<Engine::Speakers>().cast.push_back(_cast);
}

void SubtitleMixer::OnDestroy() {
    LetSpeakerGo();
    Unlist(Engine::Service<Engine::Speakers>().cast, _cast);
    if (_bubble)
        _bubble->Release();
    TimelineMixerBase::OnDestroy();
}

SpeechBubble& SubtitleMixer::Bubble() {
    if (!_bubble) {
        if (!SubtitleManager::Instance())
            throw Engine::Error("There is no SubtitleManager to show this line");
        _bubble = SubtitleManager::Instance()->GrabBubble();
        // A pooled bubble may still carry the text, portrait and indicator of its last user.
        ClearDisplay();
    }
    return *_bubble;
}

void SubtitleMixer::ShowText(const SubtitleClip& line) {
    const auto& localization = Engine::Service<Engine::Localization>();
    if (!line.Localized)
        return _bubble->SetText(line.Text, _settings.TextColor);
    if (!line.LocalizedText.IsEmpty() && localization.IsReady() && localization.Selected())
        return _bubble->SetText(Engine::LocalizedString{line.LocalizedText.key}.Get(), _settings.TextColor);
    _bubble->SetText("Cannot load the requested string, check for selected locale, localized string not empty or "
                     "editor locale not null",
                     {1, 0, 0, 1});
    _bubble->Owner().SetActive(false);
}

void SubtitleMixer::ClearDisplay() {
    _started = false;
    LetSpeakerGo();
    if (!_bubble)
        return;
    _bubble->SetSkipIndicator(false);
    _bubble->SetText({});
    _bubble->SetCharacterPic({});
    _bubble->Owner().SetActive(false);
}

// The offset grows with the speaker but ignores the sign of its scale: (1, 2) at a scale of (-2,
// 2) gives (2, 4), or (-2, 4) when mirrored.
Vec3 SubtitleMixer::SpeakerPoint(bool mirrored) const {
    const Vec2 offset = _settings.RelativePosition * glm::abs(Vec2(_binding->WorldScale()));
    return _binding->Position() + Vec3(mirrored ? -offset.x : offset.x, offset.y, 0);
}

bool SubtitleMixer::IsSpeakerInView() const {
    const Camera* camera = Camera::Main();
    return !_settings.ConstrainedInViewport || !camera ||
           Engine::Rect{0, 0, 1, 1}.Contains(camera->WorldToViewport(SpeakerPoint(false)));
}

void SubtitleMixer::SetUpForView(bool inView) {
    _inViewport = inView;
    _bubble->SetCharacterPic(inView ? nullptr : _settings.CharacterPic);
    // The side is set only in view, because `PlaceAtEdge` picks it anew on each call while the
    // speaker is out of view.
    if (inView)
        _bubble->SetAlignement(_settings.Alignement);
    _bubble->Flip(inView && IsMirrored());
}

void SubtitleMixer::Place() {
    if (const bool inView = IsSpeakerInView(); inView != _inViewport)
        SetUpForView(inView);
    if (_inViewport)
        _bubble->SetPosition(CanvasPoint(SpeakerPoint(IsMirrored())));
    const Camera* camera = Camera::Main();
    if (!_settings.ConstrainedInViewport || !camera)
        return;
    const Engine::Rect room = RoomOnCanvas(*camera, _settings.Margin);
    if (!_inViewport)
        PlaceAtEdge(*camera, room);
    // Has to come after the position is set, as the body is shifted from there.
    _bubble->KeepInside(room);
}

void SubtitleMixer::PlaceAtEdge(const Camera& camera, Engine::Rect room) {
    const Vec3 target = SpeakerPoint(false), edge = ViewportUtility(camera).GetPosition(target);
    _bubble->SetPosition(glm::clamp(CanvasPoint(edge), room.Min(), room.Max()));
    // The angle points from the edge to the speaker: a target 3 units to the right at the same
    // height gives 0, so the bubble stands to the left of its anchor.
    _bubble->AutoAlign(std::atan2(target.y - edge.y, target.x - edge.x), false);
}

} // namespace Quorvel
