/*
 * Turns an authored skeleton into the form that playing and drawing use. Validation resolves
 * bones, then slots, then skins, then animations, replacing names by indices and filling the setup
 * pose along the way. The lookups by name share one linear search that throws on an unknown name,
 * so a misspelt bone, parent or picture stops validation.
 */
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

namespace {

// Lets one search serve both the name and value pairs of an ordered map and plain structs with a
// `name`.
const std::string& NameOf(const auto& item) {
    if constexpr (requires { item.first; })
        return item.first;
    else
        return item.name;
}

// With duplicate names the earliest item wins.
int IndexOf(const auto& items, std::string_view name, const Asset& skeleton, std::string_view kind) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (NameOf(items[i]) == name)
            return static_cast<int>(i);
    throw Error(R"(the skeleton "{}" has no {} "{}")", skeleton.Name(), kind, name);
}

// Returns the type, so that a caller can chain its own fields after the shared pose ones.
template <class T>
Type<T>& DescribePose(Type<T>& type) {
    return type.Field("position", &BonePose::position)
        .Field("rotation", &BonePose::rotation)
        .Field("scale", &BonePose::scale);
}

} // namespace

void SkeletonData::Bone::Describe(Type<Bone>& type) {
    DescribePose(type).Field("name", &Bone::name).Field("parent", &Bone::parent);
}

void SkeletonData::Slot::Describe(Type<Slot>& type) {
    type.Field("name", &Slot::name)
        .Field("bone", &Slot::bone)
        .Field("picture", &Slot::picture)
        .Field("alpha", &Slot::alpha);
}

void SkeletonData::Attachment::Describe(Type<Attachment>& type) {
    DescribePose(type).Field("sprite", &Attachment::sprite).Field("color", &Attachment::color);
}

void SkeletonData::Describe(Type<SkeletonData>& type) {
    type.Field("defaultMix", &SkeletonData::_defaultMix)
        .Field("bones", &SkeletonData::_bones)
        .Field("slots", &SkeletonData::_slots)
        .Field("pictures", &SkeletonData::_pictures)
        .Field("skins", &SkeletonData::_replacements)
        .Field("animations", &SkeletonData::_animations);
}

void SkeletonData::OnValidate() {
    // Starts from empty, because the loops below append; a second validation would otherwise
    // double every bone and slot.
    _setup = {};
    for (Bone& bone : _bones) {
        // -1 marks a root. The search covers the whole authored list, so a parent that stands
        // later is found here and refused by the next check.
        bone.parentIndex = bone.parent.empty() ? -1 : BoneIndex(bone.parent);
        // Only the bones before this one have been pushed, so the size equals this bone's own
        // index. For the third bone it is 2: parents 0 and 1 pass, while 2 (itself) or more
        // throws. One pass in list order can then count on each parent being done first.
        if (bone.parentIndex >= std::ssize(_setup.bones))
            throw Error("the bone \"{}\" must come after its parent", bone.name);
        _setup.bones.push_back(bone);
    }
    for (Slot& slot : _slots) {
        slot.boneIndex = BoneIndex(slot.bone);
        // The size before the push is this slot's index, so the setup order is 0, 1, 2 and so on.
        _setup.order.push_back(static_cast<int>(_setup.slots.size()));
        _setup.slots.push_back({PictureIndex(slot.picture), slot.alpha});
    }
    _skins.clear();
    // The plain skin is stored under the empty name and without replacements, so looking up the
    // empty name needs no special case.
    AddSkin({}, {});
    for (const auto& [name, replacements] : _replacements)
        AddSkin(name, replacements);
    for (auto& entry : _animations)
        Within("animations." + entry.first, [&] { entry.second.Resolve(entry.first, *this); });
}

void SkeletonData::AddSkin(const std::string& name, const OrderedMap<Attachment>& replacements) {
    Skin skin;
    // A skin starts as a full copy in the order of `_pictures`, so one picture index fits every
    // skin. With pictures "head" and "arm", a skin that replaces "arm" keeps entry 0 and
    // overwrites entry 1 as a whole; fields are not merged.
    for (const auto& [picture, attachment] : _pictures)
        skin.push_back(attachment);
    for (const auto& [picture, attachment] : replacements)
        skin[IndexOf(_pictures, picture, *this, "picture")] = attachment;
    // Must follow the replacing, so that the matrix comes from the pose that is finally in the
    // skin.
    for (Attachment& attachment : skin)
        attachment.onBone = attachment.Matrix();
    _skins.emplace_back(name, std::move(skin));
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, animation] : _animations)
        names.push_back(name);
    return names;
}

int SkeletonData::BoneIndex(std::string_view name) const {
    return IndexOf(_bones, name, *this, "bone");
}

int SkeletonData::SlotIndex(std::string_view name) const {
    return IndexOf(_slots, name, *this, "slot");
}

int SkeletonData::PictureIndex(std::string_view name) const {
    return name.empty() ? SlotPose::NoPicture : IndexOf(_pictures, name, *this, "picture");
}

// The reference points into `_skins`, which validation clears and rebuilds, so it must not be kept
// across one.
const SkeletonData::Skin& SkeletonData::GetSkin(std::string_view name) const {
    return _skins[IndexOf(_skins, name, *this, "skin")].second;
}

const Animation& SkeletonData::GetAnimation(std::string_view name) const {
    return _animations[IndexOf(_animations, name, *this, "animation")].second;
}

} // namespace Engine
