/*
 * Samples keyed curves over time. OnValidate resolves each curve once, finding its member and
 * decoding its keys, so that KeyAt and NumbersAt only search and blend. Both count on what Resolve
 * enforces: at least one key, sorted by time.
 */
#include "engine/timeline/AnimationClip.h"

#include "engine/scene/Content.h"

#include <algorithm>

namespace Engine {
namespace {

void Resolve(AnimationClip::FieldCurve& curve) {
    if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &AnimationClip::Key::time))
        throw Error("it needs keys, in order of time");
    const auto [type, name] = SplitMember(curve.field);
    curve.type = &type;
    curve.width = 4;
    for (AnimationClip::Key& key : curve.keys) {
        const BoundCall call = type.Bind(name, &key.value, Service<Content>());
        if (!call.member->get || call.member->arity != 1)
            throw Error("{} is no field", curve.field);
        curve.member = call.member;
        key.resolved = call.arguments[0];
        // The narrowest key decides, from 4 down: keys of 3 and 2 numbers glide in 2, and a single
        // key that is no number gives 0, so that the curve only switches.
        curve.width = std::min(curve.width, AnimationClip::ReadNumbers(key.resolved, key.numbers));
    }
}

} // namespace

void AnimationClip::Key::Describe(Type<Key>& type) {
    type.Field("time", &Key::time).Field("value", &Key::value).Field("ease", &Key::ease).Positional();
}

void AnimationClip::FieldCurve::Describe(Type<FieldCurve>& type) {
    type.Field("object", &FieldCurve::object).Field("field", &FieldCurve::field).Field("keys", &FieldCurve::keys);
}

// With keys at 0, 1 and 2, a time of 1.5 finds the key at 2 and steps back to the one at 1. Of
// keys that share a time, the last wins.
const AnimationClip::Key& AnimationClip::FieldCurve::KeyAt(double time) const {
    const auto after = std::ranges::upper_bound(keys, static_cast<float>(time), {}, &Key::time);
    return after == keys.begin() ? *after : *(after - 1);
}

Vec4 AnimationClip::FieldCurve::NumbersAt(double time) const {
    const Key& from = KeyAt(time);
    // Before the first key and from the last one on, the value is held.
    if (&from == &keys.back() || time <= from.time)
        return from.numbers;
    const Key& to = *(&from + 1);
    // Between keys of 0 at time 1 and 10 at time 3, time 1.5 gives a ratio of 0.25 and, if linear,
    // 2.5.
    const float ratio = InverseLerp(from.time, to.time, static_cast<float>(time));
    return LerpUnclamped(from.numbers, to.numbers, Ease(to.ease, ratio));
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("curves", &AnimationClip::curves);
}

void AnimationClip::OnValidate() {
    for (std::size_t i = 0; i < curves.size(); ++i)
        Within(fmt::format("curves[{}]", i), [&] { Resolve(curves[i]); });
}

// Components beyond the returned count are left as they were, and a result of 0 leaves `numbers`
// untouched.
std::size_t AnimationClip::ReadNumbers(const Value& value, Vec4& numbers) {
    const auto isNumber = [](const Value& item) { return item.IsNumber(); };
    if (value.GetKind() == Value::Kind::Number) {
        numbers.x = static_cast<float>(value.AsNumber());
        return 1;
    }
    if (value.IsText() && value.AsText().starts_with('#')) {
        Color color;
        FromValue(value, color, Service<Content>());
        numbers = {color.r, color.g, color.b, color.a};
        return 4;
    }
    if (!value.IsList() || value.Size() < 2 || value.Size() > 4 || !std::ranges::all_of(value.AsList(), isNumber))
        return 0;
    for (std::size_t i = 0; i < value.Size(); ++i)
        numbers[static_cast<int>(i)] = static_cast<float>(value[i].AsNumber());
    return value.Size();
}

double AnimationClip::Length() const {
    float length = 0;
    for (const FieldCurve& curve : curves)
        if (!curve.keys.empty()) // a timeline clip may ask before this has been validated
            length = std::max(length, curve.keys.back().time);
    return length;
}

} // namespace Engine
