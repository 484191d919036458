#pragma once

#include "engine/render/Sprite.h"
#include "engine/skeleton/Animation.h"

namespace Engine {

/// A rigged figure with its animations, shared by all who play it. docs/reference/skeletons.md gives the format.
class SkeletonData final : public Asset {
public:
    struct Bone : BonePose {
        static void Describe(Type<Bone>& type);

        std::string name, parent;
        int parentIndex = -1;
    };

    /// A place on a bone that shows one picture at a time.
    struct Slot {
        static void Describe(Type<Slot>& type);

        std::string name, bone, picture;
        float alpha = 1;
        int boneIndex = 0;
    };

    /// Its pose places the sprite's pivot on the bone.
    struct Attachment : BonePose {
        static void Describe(Type<Attachment>& type);

        Ref<Sprite> sprite;
        Color color;
        Mat4 onBone{1};
    };

    /// One attachment for each of the skeleton's pictures.
    using Skin = std::vector<Attachment>;

    static void Describe(Type<SkeletonData>& type);

    const std::vector<Bone>& Bones() const { return _bones; }
    const std::vector<Slot>& Slots() const { return _slots; }
    const Pose& SetupPose() const { return _setup; }
    float DefaultMix() const { return _defaultMix; }
    std::vector<std::string> AnimationNames() const;

    // These throw on an unknown name. The empty one means no picture, and the plain skin.
    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;
    int PictureIndex(std::string_view name) const;
    const Skin& GetSkin(std::string_view name) const;
    const Animation& GetAnimation(std::string_view name) const;

private:
    void OnValidate() override;
    void AddSkin(const std::string& name, const OrderedMap<Attachment>& replacements);

    float _defaultMix = 0; // seconds
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    OrderedMap<Attachment> _pictures;
    OrderedMap<OrderedMap<Attachment>> _replacements;
    OrderedMap<Animation> _animations;

    Pose _setup;
    OrderedMap<Skin> _skins;
};

} // namespace Engine
