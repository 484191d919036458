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

Vec2 Confined(Vec2 centre, Vec2 halfSize, const Rect& bounds) {
    const Vec2 slack = glm::max(bounds.Size() / 2.f - halfSize, Vec2(0));
    return glm::clamp(centre, bounds.Center() - slack, bounds.Center() + slack);
}

// How far inside the picture's edges a position is kept, for the figure that stands there.
constexpr Vec2 Inset{0.8f, 0.5f};

/// Nearest to `centre` that shows `kept` too, without losing `target`.
Vec2 Keeping(Vec2 centre, Vec2 target, Vec2 kept, Vec2 halfSize) {
    const Vec2 reach = glm::max(halfSize - Inset, Vec2(0));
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
        .Field("upright", &VirtualCamera::upright);
}

CameraView VirtualCamera::Advance(float aspect) {
    if (const Vec2 screen = ScreenSize(); upright && screen.x < screen.y) {
        _lastFrame = -2; // lying down again, it cuts back
        return {upright->Center(), std::max(upright->height, upright->width / aspect) / 2};
    }
    const Vec2 followed = follow ? Vec2(follow->Position()) + offset : Vec2(GetTransform().Position());
    const auto eachKept = [&](auto&& visit) {
        for (const Ref<Transform>& kept : keepInView)
            if (kept)
                visit(Vec2(kept->Position()));
        if (follow)
            for (const Ref<Transform>& speaker : Service<Speakers>().shown)
                if (speaker)
                    visit(Vec2(speaker->Position()));
    };

    float height = halfHeight;
    if (widest > halfHeight) {
        Vec2 low = followed, high = followed;
        eachKept([&](Vec2 kept) {
            low = glm::min(low, kept);
            high = glm::max(high, kept);
        });
        const Vec2 needed = (high - low) / 2.f + Inset;
        height = std::clamp(std::max(needed.y, needed.x / aspect), halfHeight, widest);
    }
    Vec2 target = followed;
    eachKept([&](Vec2 kept) { target = Keeping(target, followed, kept, Vec2(height * aspect, height)); });

    const bool cut = !(damping > 0) || Time::Frame() > _lastFrame + 1 || glm::length(target - _lastTarget) > Leap;
    const float follows = cut ? 1 : 1 - std::exp(-Time::Delta() / damping);
    _height = cut ? height : Lerp(_height, height, follows);
    const Vec2 halfSize(_height * aspect, _height);
    const auto confined = [&](Vec2 centre) { return bounds ? Confined(centre, halfSize, *bounds) : centre; };
    _centre = confined(Lerp(_centre, confined(target), follows));
    _lastTarget = target;
    _lastFrame = Time::Frame();
    return {_centre, _height};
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
    return CameraView::Between(first->Advance(aspect), second->Advance(aspect), InverseLerp(0, total, share));
}

} // namespace Engine
