#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/AnimationState.h"

#include <optional>

namespace Engine {

/// Plays and draws a skeleton on its object.
class SkeletonAnimation final : public Renderer {
public:
    static void Describe(Type<SkeletonAnimation>& type);

    /// Whether it has a skeleton. Without one it draws nothing, and playing throws.
    bool IsValid() const { return !_bones.empty(); }
    const SkeletonData& Data() const { return *_data; }
    /// Once its life has begun this starts afresh, with idle tracks and the plain skin, and raises `Rebuilt`.
    void SetData(Ref<SkeletonData> data);

    AnimationState& State() { return _state; }

    /// Of track 0; empty when that is idle.
    std::string AnimationName() const;
    /// Plays it on track 0, looping as `loop` says, unless it is already there. The empty name clears the track.
    void SetAnimationName(const std::string& name);

    const std::string& Skin() const { return _skin; }
    /// Throws on an unknown name. The empty one is the plain skin.
    void SetSkin(const std::string& name);

    /// The whole skeleton's, within its object. A negative x makes it face left.
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);

    // A bone goes by its index in `Data().Bones()`.
    std::optional<int> FindBone(std::string_view name) const;
    const BonePose& LocalPose(int bone) const { return _pose.bones.at(bone); }
    /// From the bone's space to the object's, as last posed.
    const Mat4& BoneMatrix(int bone) const { return _bones.at(bone).matrix; }
    /// Puts the bone at a point of the object's space, whatever the animations say, until the next frame's posing.
    void PlaceBone(int bone, Vec2 point);

    /// Advances the tracks and poses the bones. The frame does this; 0 shows a change of animation at once.
    void Advance(float seconds);

    void Draw(Painter& painter) override;

    // For parts renderers. A part is the slots from `first` to `last`, in the skeleton's own order.
    void LendSlots(int first, int last, bool lent);
    void DrawSlot(Painter& painter, int slot, Color materialColor, Blend blend) const;
    const std::vector<int>& DrawOrder() const { return _pose.order; }

    Color color;
    bool loop = true;
    float timeScale = 1;
    bool unscaledTime = false;

    Event<> Rebuilt;

private:
    struct PosedBone {
        Mat4 matrix{1};
        std::optional<Vec2> placed = {};
        std::int64_t placedInFrame = 0;
    };

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Build();
    void PoseBones();

    Ref<SkeletonData> _data;
    std::string _firstAnimation, _skin;
    Vec2 _scale{1};

    AnimationState _state;
    Pose _pose;
    std::vector<PosedBone> _bones;
    std::vector<int> _borrowers; // of each slot
    bool _validated = false;
};

} // namespace Engine
