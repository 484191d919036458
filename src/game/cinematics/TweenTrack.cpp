/*
 * Moves and turns a bound transform between two locations while a clip plays. `StartClip` stores
 * an initial pose, `ReadClip` works out the pose for the current time and blends it with the
 * initial one by the clip's weight, and `EndClip` completes the move if the clip got at least half
 * way. The locations are read afresh each frame, so the path follows them when they move.
 */
#include "game/cinematics/TweenTrack.h"

#include "game/cinematics/TimelineMixerBase.h"

namespace Quorvel {

using Engine::Quat;
using Engine::Vec3;

namespace {

class TweenBehaviour final : public Engine::ClipPlayable {
public:
    const TweenClip& Tween() const { return static_cast<const TweenClip&>(Clip()); }
};

/// The short way round.
Quat Between(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same turn, so `to` is negated when that is nearer. For
    // unit inputs and shares from 0 to 1 the squared length is at least 0.5, which leaves the
    // identity below for degenerate input.
    const Quat sum = from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share);
    return glm::dot(sum, sum) > 1e-10f ? glm::normalize(sum) : Quat(1, 0, 0, 0);
}

class TweenMixerBehaviour final : public TimelineMixerBase<Engine::Transform, TweenBehaviour> {
    void StartClip() override { TakeInitial(_currentBehaviour->Tween().startLocation); }

    void ReadClip() override {
        const TweenClip& tween = _currentBehaviour->Tween();
        const auto time = static_cast<float>(_normalizedTime);
        const float progress = Engine::Clamp01(tween.curve ? tween.curve->Evaluate(time) : time);
        Vec3 position = m_InitialPosition;
        Quat rotation = m_InitialRotation;
        if (tween.shouldTweenPosition)
            position = Engine::Lerp(PositionOf(tween.startLocation), PositionOf(tween.endLocation), progress);
        if (tween.shouldTweenRotation)
            rotation = Between(RotationOf(tween.startLocation), RotationOf(tween.endLocation), progress);
        // At low weight the transform stays near the initial pose: from x 0 to x 10, at progress
        // 0.6 and weight 0.5, the tween gives 6 and the transform gets 3.
        _binding->SetPosition(Engine::Lerp(m_InitialPosition, position, _clipWeight));
        _binding->SetRotation(Between(m_InitialRotation, rotation, _clipWeight));
    }

    void EndClip() override {
        // The base keeps the time of the last frame in which a clip had weight: at 0.9 a tweened
        // position is set to the end exactly, at 0.4 nothing more is done.
        if (_normalizedTime < 0.5)
            return;
        TakeInitial(_currentBehaviour->Tween().endLocation);
        _binding->SetPosition(m_InitialPosition);
    }

    void TakeInitial(Engine::Ref<Engine::Transform> location) {
        const TweenClip& tween = _currentBehaviour->Tween();
        // A part that is not tweened comes from the bound transform, so `ReadClip` holds it where
        // it was at the start.
        m_InitialPosition = (tween.shouldTweenPosition ? location : _binding)->Position();
        m_InitialRotation = (tween.shouldTweenRotation ? location : _binding)->Rotation();
    }

    Vec3 PositionOf(Engine::Ref<Engine::Transform> at) const { return at ? at->Position() : m_InitialPosition; }
    Quat RotationOf(Engine::Ref<Engine::Transform> at) const { return at ? at->Rotation() : m_InitialRotation; }

    Vec3 m_InitialPosition{0};
    Quat m_InitialRotation{1, 0, 0, 0};
};

} // namespace

void TweenClip::Describe(Engine::Type<TweenClip>& type) {
    type.Base<TimelineClip>()
        .Field("startLocation", &TweenClip::startLocation)
        .Field("endLocation", &TweenClip::endLocation)
        .Field("shouldTweenPosition", &TweenClip::shouldTweenPosition)
        .Field("shouldTweenRotation", &TweenClip::shouldTweenRotation)
        .Field("curve", &TweenClip::curve);
}

std::unique_ptr<Engine::ClipPlayable> TweenClip::CreatePlayable() {
    return std::make_unique<TweenBehaviour>();
}

std::unique_ptr<Engine::TrackMixer> TweenTrack::CreateMixer() {
    return std::make_unique<TweenMixerBehaviour>();
}

} // namespace Quorvel
