/*
 * Works out which part of the world a shot shows in each frame. A virtual camera frames its own
 * target, lets a conversation widen or shift that picture, and then eases towards the result or
 * cuts to it. The held picture, the eased view and the number of the last frame carry over between
 * calls, so the camera has to be advanced every frame: after a gap it starts afresh. A mixer
 * blends the views of two such cameras.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/Roster.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A target that moves this far in one frame was put there, and the camera cuts rather than pans.
constexpr float Leap = 1.5f;

// On each axis the centre may leave the middle of the bounds by half the spare room. With bounds
// 20 wide, a half width of 8 leaves 2, and one of 12 leaves 0, which centres the picture.
Vec2 Confined(Vec2 centre, Vec2 halfSize, const Rect& bounds) {
    const Vec2 slack = glm::max(bounds.Size() / 2.f - halfSize, Vec2(0));
    return glm::clamp(centre, bounds.Center() - slack, bounds.Center() + slack);
}

// Less than this, in world units, is no change of the picture.
constexpr float Slight = 1e-3f;

// How far inside the picture's edges a position is kept, for the figure that stands there.
constexpr Vec2 Inset{0.8f, 0.5f};

/// Nearest to `centre` that shows `kept` too, without losing `target`.
Vec2 Keeping(Vec2 centre, Vec2 target, Vec2 kept, Vec2 halfSize) {
    const Vec2 reach = glm::max(halfSize - Inset, Vec2(0));
    // The target is clamped last, so it wins. With a reach of 4.2, centre and target at 0 and
    // something kept at 10, the first clamp gives 5.8 and the second brings it back to 4.2.
    return glm::clamp(glm::clamp(centre, kept - reach, kept + reach), target - reach, target + reach);
}

} // namespace

void CameraShot::Describe(Type<CameraShot>& type) {
    type.Field("priority", &CameraShot::priority);
}

void CameraShot::OnEnable() {
    Service<Roster<CameraShot>>().Add(*this);
}

void CameraShot::OnDisable() {
    Service<Roster<CameraShot>>().Remove(*this);
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Base<CameraShot>()
        .Field("halfHeight", &VirtualCamera::halfHeight)
        .Field("follow", &VirtualCamera::follow)
        .Field("offset", &VirtualCamera::offset)
        .Field("damping", &VirtualCamera::damping)
        .Field("bounds", &VirtualCamera::bounds)
        .Field("keepInView", &VirtualCamera::keepInView)
        .Field("widest", &VirtualCamera::widest)
        .Field("upright", &VirtualCamera::upright)
        .Property("turns", &VirtualCamera::Turns)
        .Property("framesPastBounds", &VirtualCamera::FramesPastBounds);
}

float VirtualCamera::Widest(float aspect) const {
    float most = widest;
    // The half width is the half height times the aspect, hence the division. With bounds 32 by
    // 12, an aspect of 2 and `widest` at 9, the least of 9, 6 and 8 is 6.
    if (bounds)
        most = std::min({most, bounds->height / 2, bounds->width / (2 * aspect)});
    // Never below `halfHeight`, even in smaller bounds, which also keeps the limits of the clamp
    // in `Framing` in order.
    return std::max(most, halfHeight);
}

template <class Visit>
void VirtualCamera::EachKept(Kept kept, Visit visit) const {
    if (kept != Kept::Shown)
        for (const Ref<Transform>& one : keepInView)
            if (one)
                visit(Vec2(one->Position()));
    if (!follow || kept == Kept::Own)
        return;
    const Speakers& speakers = Service<Speakers>();
    if (kept == Kept::Everyone)
        for (const Ref<Transform>& one : speakers.cast)
            if (one)
                visit(Vec2(one->Position()));
    // Last, so that where not all of them fit, whoever speaks does.
    for (const Ref<Transform>& one : speakers.shown)
        if (one)
            visit(Vec2(one->Position()));
}

CameraView VirtualCamera::Framing(Kept kept, Vec2 followed, float aspect, std::optional<CameraView> from) const {
    if (!from) {
        Vec2 low = followed, high = followed;
        EachKept(kept, [&](Vec2 at) {
            low = glm::min(low, at);
            high = glm::max(high, at);
        });
        const Vec2 needed = (high - low) / 2.f + Inset;
        // With the target at 0, something kept at 24 beside it and an aspect of 2, the half width
        // needed is 12.8 and so the half height 6.4, if the limits allow it.
        from = {followed, std::clamp(std::max(needed.y, needed.x / aspect), halfHeight, Widest(aspect))};
    }
    const Vec2 halfSize(from->halfHeight * aspect, from->halfHeight);
    Vec2 target = Keeping(from->centre, followed, followed, halfSize);
    // Each one moves the centre no further than it must, and a later one wins over an earlier. The
    // bounds are applied after them and win even over the target.
    EachKept(kept, [&](Vec2 at) { target = Keeping(target, followed, at, halfSize); });
    return {bounds ? Confined(target, halfSize, *bounds) : target, from->halfHeight};
}

CameraView VirtualCamera::Advance(float aspect) {
    if (const Vec2 screen = ScreenSize(); upright && screen.x < screen.y) {
        _lastFrame = -2; // lying down again, it cuts back
        return {upright->Center(), std::max(upright->height, upright->width / aspect) / 2};
    }
    const Vec2 followed = follow ? Vec2(follow->Position()) + offset : Vec2(GetTransform().Position());
    const bool talking = follow && !Service<Speakers>().cast.empty(), fresh = Time::Frame() > _lastFrame + 1;
    if (talking && !_talking)
        _turns = _trend = 0;
    _talking = talking;
    if (!talking || fresh)
        _held.reset();

    const CameraView own = Framing(Kept::Own, followed, aspect);
    if (talking && !_held) {
        // From the first line that its own picture does not hold, everyone with lines, as far as they fit.
        const CameraView speaking = Framing(Kept::Speaking, followed, aspect);
        if (speaking.halfHeight > own.halfHeight + Slight || glm::length(speaking.centre - own.centre) > Slight)
            _held = Framing(Kept::Everyone, followed, aspect);
    }
    if (_held) {
        // It widens further only for someone new, and moves only to show whoever speaks.
        const float height = std::min(std::max(_held->halfHeight, Framing(Kept::Everyone, followed, aspect).halfHeight),
                                      Widest(aspect)); // the screen may have turned meanwhile
        _held = Framing(Kept::Shown, followed, aspect, CameraView{_held->centre, height});
    }
    const CameraView framing = _held.value_or(own);

    // The jump is measured on the camera's own picture, not on the framing, so a change of speaker
    // is eased while a target put elsewhere cuts.
    const bool cut = !(damping > 0) || fresh || glm::length(own.centre - _lastTarget) > Leap;
    // The exponential makes the easing independent of the frame rate. With a damping of 0.5, a
    // step of 0.1 seconds closes about 18 percent of the lag.
    const float follows = cut ? 1 : 1 - std::exp(-Time::Delta() / damping), before = _height;
    _height = cut ? framing.halfHeight : Lerp(_height, framing.halfHeight, follows);
    const Vec2 halfSize(_height * aspect, _height);
    // The framing was confined for its final size. While the eased height is still larger, the
    // same centre could show past the bounds, so it is confined again.
    const auto confined = [&](Vec2 centre) { return bounds ? Confined(centre, halfSize, *bounds) : centre; };
    _centre = confined(Lerp(_centre, framing.centre, follows));
    _lastTarget = own.centre;
    _lastFrame = Time::Frame();
    Watch(_height - before, halfSize);
    return {_centre, _height};
}

void VirtualCamera::Watch(float widening, Vec2 halfSize) {
    // A picture at rest keeps the last trend, so widening, resting and widening again is no turn.
    if (std::abs(widening) > Slight / 100) {
        const int trend = widening > 0 ? 1 : -1;
        if (_trend != 0 && trend != _trend)
            ++_turns;
        _trend = trend;
    }
    if (bounds && (glm::any(glm::lessThan(_centre - halfSize, bounds->Min() - Slight)) ||
                   glm::any(glm::greaterThan(_centre + halfSize, bounds->Max() + Slight))))
        ++_framesPastBounds;
}

void CameraMixer::Describe(Type<CameraMixer>& type) {
    type.Base<CameraShot>()
        .Field("first", &CameraMixer::first)
        .Field("second", &CameraMixer::second)
        .Field("firstWeight", &CameraMixer::firstWeight)
        .Field("secondWeight", &CameraMixer::secondWeight);
}

CameraView CameraMixer::Advance(float aspect) {
    const float share = std::max(secondWeight, 0.f), total = std::max(firstWeight, 0.f) + share;
    // Both advance even at weight 0, since a camera left out for a frame would cut when it came
    // back. Weights of 1 and 3 give a share of 0.75.
    return CameraView::Between(first->Advance(aspect), second->Advance(aspect), InverseLerp(0, total, share));
}

} // namespace Engine
