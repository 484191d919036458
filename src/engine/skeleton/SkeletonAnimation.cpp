/*
 * Plays a skeleton's animations and draws the result. Each advance runs the animation state,
 * writes a pose, and turns it into one matrix per bone, which `Draw` then uses for the sprites in
 * the slots. Until `OnValidate` the setters for data, skin and animation only store their values;
 * from then on they act at once.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Roster.h"

namespace Engine {

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Base<Renderer>()
        .Field(
            "skeleton", [](const SkeletonAnimation& self) { return self._data; }, &SkeletonAnimation::SetData)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("animation", &SkeletonAnimation::AnimationName, &SkeletonAnimation::SetAnimationName)
        .Field("skin", &SkeletonAnimation::Skin, &SkeletonAnimation::SetSkin)
        .Field("scale", &SkeletonAnimation::Scale, &SkeletonAnimation::SetScale)
        .Field("color", &SkeletonAnimation::color)
        .Field("timeScale", &SkeletonAnimation::timeScale)
        .Field("unscaledTime", &SkeletonAnimation::unscaledTime)
        .Property("AnimationName", &SkeletonAnimation::AnimationName, &SkeletonAnimation::SetAnimationName);
}

void SkeletonAnimation::OnValidate() {
    // Set first, so that the two setters below look up the skin and start the animation instead of
    // just storing names.
    _validated = true;
    Build();
    if (_data) {
        SetSkin(_skin);
        SetAnimationName(_firstAnimation);
        // Shows the animation's opening pose before the first advance.
        _state.Apply(_pose);
        PoseBones();
    }
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    Service<Roster<SkeletonAnimation>>().Add(*this);
}

void SkeletonAnimation::OnDisable() {
    Renderer::OnDisable();
    Service<Roster<SkeletonAnimation>>().Remove(*this);
}

void SkeletonAnimation::SetData(Ref<SkeletonData> data) {
    _data = data;
    if (!_validated)
        return;
    // The old skin's name belonged to the old data.
    _skin.clear();
    Build();
    Rebuilt.Raise();
}

void SkeletonAnimation::Build() {
    // Entries point to animations inside the old data, so they go before it is replaced.
    for (int track = 0; track < AnimationState::TrackCount; ++track)
        _state.Clear(track);
    _state.SetData(_data);
    _pose = _data ? _data->SetupPose() : Pose{};
    _bones.assign(_pose.bones.size(), {});
    // Never shrinks and keeps its counts, so slots lent before a rebuild can still be handed back
    // by the same numbers.
    _borrowers.resize(std::max(_borrowers.size(), _pose.slots.size()));
    PoseBones();
}

std::string SkeletonAnimation::AnimationName() const {
    if (!_validated)
        return _firstAnimation;
    return _state.Current(0) ? _state.Current(0)->AnimationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    if (!_validated)
        _firstAnimation = name;
    else if (name.empty())
        _state.Clear(0);
    else if (name != AnimationName())
        _state.Play(0, name, loop);
}

void SkeletonAnimation::SetSkin(const std::string& name) {
    // Looked up before it is stored, so a lookup that throws leaves the old skin in place.
    if (_validated)
        _data->GetSkin(name);
    _skin = name;
}

void SkeletonAnimation::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale)
        PoseBones();
}

std::optional<int> SkeletonAnimation::FindBone(std::string_view name) const {
    // Without data there are no bones, so `_data` is not touched.
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_data->Bones()[i].name == name)
            return static_cast<int>(i);
    return std::nullopt;
}

void SkeletonAnimation::PlaceBone(int bone, Vec2 point) {
    _bones.at(bone).placed = point;
    // The placement holds for this frame only; the first posing in a later one ignores it.
    _bones.at(bone).placedInFrame = Time::Frame();
    PoseBones();
}

void SkeletonAnimation::Advance(float seconds) {
    _state.Advance(seconds);
    // A handler may have destroyed this component during the advance.
    if (!IsValid())
        return;
    _state.Apply(_pose);
    PoseBones();
}

void SkeletonAnimation::PoseBones() {
    const Mat4 whole = BonePose{.scale = _scale}.Matrix();
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        PosedBone& bone = _bones[i];
        const int parent = _data->Bones()[i].parentIndex;
        // Relies on parents coming before their children in the data, so that the parent's matrix
        // is already this pose's.
        bone.matrix = (parent < 0 ? whole : _bones[parent].matrix) * _pose.bones[i].Matrix();
        // Replaces only the translation, in the skeleton's space with `_scale` already applied.
        // Rotation and scale stay, and the children, posed later, move along.
        if (bone.placed && bone.placedInFrame == Time::Frame())
            bone.matrix[3] = Vec4(*bone.placed, 0, 1);
    }
}

void SkeletonAnimation::LendSlots(int first, int last, bool lent) {
    // A count rather than a flag: a slot lent twice is drawn here again only after both are
    // returned.
    for (int slot = first; slot <= last; ++slot)
        _borrowers.at(slot) += lent ? 1 : -1;
}

void SkeletonAnimation::Draw(Painter& painter) {
    for (const int slot : _pose.order)
        if (!_borrowers[slot])
            DrawSlot(painter, slot, MaterialColor(), GetBlend());
}

void SkeletonAnimation::DrawSlot(Painter& painter, int slot, Color materialColor, Blend blend) const {
    const SlotPose& shown = _pose.slots[slot];
    if (shown.picture == SlotPose::NoPicture)
        return;
    const SkeletonData::Attachment& attachment = _data->GetSkin(_skin)[shown.picture];
    if (!attachment.sprite)
        return;
    const Mat4& bone = _bones[_data->Slots()[slot].boneIndex].matrix;
    const Color tint = color * attachment.color * Color{.a = Clamp01(shown.alpha)};
    // Read from the right: from the attachment to its bone, to the skeleton, to the world.
    painter.DrawSprite(*attachment.sprite, GetTransform().LocalToWorld() * bone * attachment.onBone,
                       tint * materialColor, blend);
}

} // namespace Engine
