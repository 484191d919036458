/*
 * Changes the scale of a skeleton when a clip starts and, unless the clip keeps its flip, puts the
 * old scale back when the clip ends or the director stops. Facing a target is worked out first and
 * the flip flags are applied on top of it.
 */
#include "game/cinematics/SkeletonFlipTrack.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/cinematics/TimelineMixerBase.h"

namespace Quorvel {

namespace {

class SkeletonFlipMixerBehaviour final : public TimelineMixerBase<Engine::SkeletonAnimation, Engine::ClipPlayable> {
    const SkeletonFlipClip& Flip() const { return static_cast<const SkeletonFlipClip&>(_currentBehaviour->Clip()); }

    void StartClip() override {
        // The scale is saved before any change, since EndClip has nothing else to restore it from.
        Engine::Vec2 scale = _originalScale = _binding->Scale();
        // A target at the same x counts as being to the right. The x scale becomes 1 or -1
        // whatever it was, so a target to the left with flipX set gives -1 * -1 = 1.
        if (const auto target = Flip().FlipTo)
            scale.x = target->Position().x >= _binding->GetTransform().Position().x ? 1 : -1;
        _binding->SetScale(scale * Engine::Vec2(Flip().Template.flipX ? -1 : 1, Flip().Template.flipY ? -1 : 1));
    }

    void ReadClip() override {}

    void EndClip() override {
        if (_binding && !Flip().Template.KeepFlipAtClipEnd)
            _binding->SetScale(_originalScale);
    }

    void Director_stopped(Engine::TimelineDirector&) override { EndClip(); }

    Engine::Vec2 _originalScale{1};
};

} // namespace

void SkeletonFlipBehaviour::Describe(Engine::Type<SkeletonFlipBehaviour>& type) {
    type.Field("flipX", &SkeletonFlipBehaviour::flipX)
        .Field("flipY", &SkeletonFlipBehaviour::flipY)
        .Field("KeepFlipAtClipEnd", &SkeletonFlipBehaviour::KeepFlipAtClipEnd);
}

void SkeletonFlipClip::Describe(Engine::Type<SkeletonFlipClip>& type) {
    type.Base<TimelineClip>().Field("template", &SkeletonFlipClip::Template).Field("FlipTo", &SkeletonFlipClip::FlipTo);
}

std::unique_ptr<Engine::TrackMixer> SkeletonFlipTrack::CreateMixer() {
    return std::make_unique<SkeletonFlipMixerBehaviour>();
}

} // namespace Quorvel
