/*
 * Blends several clips by weight onto the fields of an object and its children. Connect ties each
 * curve of a clip to a Field, which gathers all sources that drive the same member at the same
 * width. Evaluate mixes those sources and writes the result. Play enters the mixer in the roster
 * that StepAll goes through.
 */
#include "engine/timeline/AnimationMixer.h"

#include "engine/core/Roster.h"

namespace Engine {
namespace {

SceneObject& Descend(SceneObject& from, std::string_view path) {
    if (path.empty())
        return from;
    const std::string_view name = path.substr(0, path.find('/'));
    // For "a/b" this finds "a" and goes on with "b", then with an empty path, which ends the
    // descent. The first child of that name is taken.
    for (std::size_t i = 0; i < from.ChildCount(); ++i)
        if (from.Child(i).Name() == name)
            return Descend(from.Child(i), path.substr(std::min(name.size() + 1, path.size())));
    throw Error("\"{}\" has no child \"{}\"", from.Path(), name);
}

} // namespace

AnimationMixer::AnimationMixer(SceneObject& animated, int inputs) : _animated(animated), _inputs(inputs) {}

// Replaces what the input held: its old sources go first, or the former clip's curve indices would
// be applied to the new clip.
void AnimationMixer::Connect(int input, AnimationClip& clip) {
    _inputs.at(input).clip = clip;
    for (Field& field : _fields)
        std::erase_if(field.sources, [&](const Source& source) { return source.input == input; });
    for (std::size_t i = 0; i < clip.curves.size(); ++i)
        Guarded(&clip, [&] { FieldOf(clip.curves[i]).sources.push_back({input, i}); });
}

AnimationMixer::Field& AnimationMixer::FieldOf(const AnimationClip::FieldCurve& curve) {
    SceneObject& object = Descend(*_animated, curve.object);
    Object* target = object.Narrow(curve.type->wanted);
    if (!target)
        throw Error("\"{}\" has no {}", object.Path(), curve.type->name);
    for (Field& field : _fields)
        if (field.target.Get() == target && field.member == curve.member && field.width == curve.width)
            return field;

    // `rest` is the member's value as this Field is made, and it fills in wherever the weights
    // fall short of 1.
    Field field{target, curve.member, curve.width, Vec4(0), Value::List(), {}};
    const std::size_t fullWidth = AnimationClip::ReadNumbers(curve.member->Get(*target), field.rest);
    for (std::size_t i = 0; i < std::max(curve.width, fullWidth); ++i) // keys without z leave it as it is
        field.scratch.Append(field.rest[static_cast<int>(i)]);
    return _fields.emplace_back(std::move(field));
}

bool AnimationMixer::IsDone(int input) const {
    return !IsConnected(input) || _inputs[input].time >= _inputs[input].clip->Length();
}

void AnimationMixer::Evaluate() {
    for (Field& field : _fields)
        if (field.target)
            Apply(field);
}

void AnimationMixer::Apply(Field& field) {
    Vec4 sum(0);
    float total = 0, heaviest = 0;
    const Value* value = nullptr;
    for (const Source& source : field.sources) {
        const Input& input = _inputs[source.input];
        // Written this way round, the test also skips a weight that is not a number.
        if (!(input.weight > 0) || !input.clip)
            continue;
        const AnimationClip::FieldCurve& curve = input.clip->curves[source.curve];
        sum += curve.NumbersAt(input.time) * input.weight;
        total += input.weight;
        // Of equal weights, the earlier source wins.
        if (input.weight > heaviest) {
            heaviest = input.weight;
            value = &curve.KeyAt(input.time).resolved;
        }
    }
    if (!value)
        return;

    if (field.width > 0) {
        // With a rest of 8, one clip giving 4 at weight 0.25 makes 1 + 8 * 0.75 = 7. Clips giving
        // 4 and 8 at weight 1 each are averaged: 12 / 2 = 6.
        const Vec4 mixed = total < 1 ? sum + field.rest * (1 - total) : sum / total;
        for (std::size_t i = 0; i < field.width; ++i)
            field.scratch[i] = mixed[static_cast<int>(i)];
        value = field.width == 1 ? &field.scratch[0] : &field.scratch;
    }
    Reader reader;
    field.member->Apply(*field.target, value, reader);
}

void AnimationMixer::Play() {
    // The flag keeps a second Play from adding the mixer twice.
    if (!std::exchange(_playing, true))
        Service<Roster<AnimationMixer>>().Add(*this);
}

void AnimationMixer::Stop() {
    if (std::exchange(_playing, false))
        Service<Roster<AnimationMixer>>().Remove(*this);
}

void AnimationMixer::StepAll() {
    Service<Roster<AnimationMixer>>().ForEach([](AnimationMixer& mixer) {
        // Time runs on past a clip's end, where the curves hold their last key.
        for (Input& input : mixer._inputs)
            input.time += Time::UnscaledDelta();
        Guarded(mixer._animated.Get(), [&] { mixer.Evaluate(); });
    });
}

} // namespace Engine
