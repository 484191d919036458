/*
 * Holds the keyed channels of an animation and writes their values at a given time into a pose.
 * `Resolve` must run before `Apply`: it turns the names in the keys into indices, checks the order
 * of the keys and settles the duration. `Apply` then blends the numbers by strength, while
 * pictures and draw order switch at their keys.
 */
#include "engine/skeleton/Animation.h"

#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace Engine {

namespace {

float TimeOf(Vec2 key) {
    return key.x;
}

float TimeOf(const auto& key) {
    return key.time;
}

/// Null before the first.
template <class Key>
const Key* KeyAt(const std::vector<Key>& keys, float time) {
    // The first key later than `time`, so the one before it is in force. With keys at 0 and 1, a
    // time of exactly 1 gives the second.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? nullptr : &next[-1];
}

} // namespace

void Animation::Moment::Describe(Type<Moment>& type) {
    type.Field("time", &Moment::time).Field("name", &Moment::name);
}

void Animation::BoneKeys::Describe(Type<BoneKeys>& type) {
    type.Field("x", &BoneKeys::x)
        .Field("y", &BoneKeys::y)
        .Field("rotation", &BoneKeys::rotation)
        .Field("scaleX", &BoneKeys::scaleX)
        .Field("scaleY", &BoneKeys::scaleY);
}

void Animation::PictureKey::Describe(Type<PictureKey>& type) {
    type.Field("time", &PictureKey::time).Field("show", &PictureKey::show);
}

void Animation::SlotKeys::Describe(Type<SlotKeys>& type) {
    type.Field("pictures", &SlotKeys::pictures).Field("alpha", &SlotKeys::alpha);
}

void Animation::OrderKey::Describe(Type<OrderKey>& type) {
    type.Field("time", &OrderKey::time).Field("front", &OrderKey::front);
}

void Animation::Describe(Type<Animation>& type) {
    type.Field("duration", &Animation::_duration)
        .Field("bones", &Animation::_bones)
        .Field("slots", &Animation::_slots)
        .Field("order", &Animation::_order)
        .Field("events", &Animation::_events);
}

// Works on plain (time, value) keys and on structs alike, through the two `TimeOf` overloads.
template <class Key>
void Animation::Cover(const std::vector<Key>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Equal times are refused too: `SampleKeys` divides by the time between neighbouring keys.
        if (i > 0 && TimeOf(keys[i]) <= TimeOf(keys[i - 1]))
            throw Error("the key at {} s must come later than the one before it", TimeOf(keys[i]));
        // Only ever raised, so a longer duration from the data is kept, as for a pause after the
        // last key.
        _duration = std::max(_duration, TimeOf(keys[i]));
    }
}

void Animation::Resolve(std::string name, const SkeletonData& skeleton) {
    _name = std::move(name);
    for (auto& [bone, keys] : _bones) {
        keys.bone = skeleton.BoneIndex(bone);
        for (const Keys* channel : {&keys.x, &keys.y, &keys.rotation, &keys.scaleX, &keys.scaleY})
            Cover(*channel);
    }
    for (auto& [slot, keys] : _slots) {
        keys.slot = skeleton.SlotIndex(slot);
        Cover(keys.pictures);
        Cover(keys.alpha);
        for (PictureKey& key : keys.pictures)
            key.picture = skeleton.PictureIndex(key.show);
    }
    Cover(_order);
    for (OrderKey& key : _order) {
        // Each key starts again from the setup order, not from the key before. With a setup order
        // of 0, 1, 2, 3 and slots 2 and 0 in front, the result is 1, 3, 2, 0.
        key.order = skeleton.SetupPose().order;
        for (const std::string& slot : key.front) {
            std::erase(key.order, skeleton.SlotIndex(slot));
            key.order.push_back(skeleton.SlotIndex(slot));
        }
    }
    // Events are raised by walking forward through this list, so it must be sorted. Those with the
    // same time keep their written order.
    std::ranges::stable_sort(_events, {}, &Moment::time);
    _duration = std::max(_duration, _events.empty() ? 0 : _events.back().time);
}

void Animation::Apply(float time, Strength strength, const Pose& setup, Pose& pose) const {
    // Moves a value towards its keyed target by the strength. With a rest rotation of 10, a key of
    // 20 and a strength of 0.5, a present 0 goes halfway to 30, to 15. A channel without keys
    // leaves the value to whatever set it before.
    const auto drive = [&](float& value, const Keys& keys, float base, float factor) {
        if (!keys.empty())
            value = Lerp(value, base + factor * SampleKeys(keys, time), strength.alpha);
    };
    for (const auto& [name, keys] : _bones) {
        const BonePose& rest = setup.bones[keys.bone];
        BonePose& bone = pose.bones[keys.bone];
        drive(bone.position.x, keys.x, rest.position.x, 1);
        drive(bone.position.y, keys.y, rest.position.y, 1);
        drive(bone.rotation, keys.rotation, rest.rotation, 1);
        // Scale keys multiply the rest scale where the others add to it: 1.5 on a rest scale of 2
        // gives 3.
        drive(bone.scale.x, keys.scaleX, 0, rest.scale.x);
        drive(bone.scale.y, keys.scaleY, 0, rest.scale.y);
    }
    for (const auto& [name, keys] : _slots) {
        // Alpha keys are absolute, and ignore the setup pose.
        drive(pose.slots[keys.slot].alpha, keys.alpha, 0, 1);
        if (const PictureKey* key = KeyAt(keys.pictures, time); key && strength.pictures)
            pose.slots[keys.slot].picture = key->picture;
    }
    if (const OrderKey* key = KeyAt(_order, time); key && strength.order)
        pose.order = key->order;
}

} // namespace Engine
