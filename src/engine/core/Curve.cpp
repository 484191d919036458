/*
 * Describes curves for reading and writing, and evaluates them as cubic Hermite pieces between
 * keys, which must be in order of time.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace Engine {

void Curve::Key::Describe(Type<Key>& type) {
    type.Field("time", &Key::time)
        .Field("value", &Key::value)
        .Field("inSlope", &Key::inSlope)
        .Field("outSlope", &Key::outSlope)
        .Positional();
}

void Curve::Describe(Type<Curve>& type) {
    const auto setKeys = [](Curve& curve, const std::vector<Key>& keys) {
        if (!std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; }))
            throw Error("the keys are not in order of time");
        curve.keys = keys;
    };
    type.Field("keys", &Curve::keys, setKeys).Shorthand("keys");
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key strictly later than `time`, so `span` is above zero even where two keys share
    // a time. Before the first key and after the last, the end values hold.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end())
        return (next == keys.begin() ? keys.front() : keys.back()).value;

    const Key &from = *(next - 1), &to = *next;
    const float span = to.time - from.time, rise = to.value - from.value, t = (time - from.time) / span;
    // Slopes become rises over the whole span, and a missing one takes that of the straight line.
    // From 0 to 10 over 2 seconds, time 0.5 gives 2.5 with both missing and 1.5625 with both 0.
    const float leaving = from.outSlope ? *from.outSlope * span : rise;
    const float arriving = to.inSlope ? *to.inSlope * span : rise;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

} // namespace Engine
