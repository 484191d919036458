#pragma once

#include "support/Stage.h"

#include <random>

namespace Testing {

/// A small child who taps everything at once: seeded taps, drags, keys and gamepad input, through the driver.
class Monkey {
public:
    Monkey(Stage& stage, unsigned seed) : _stage(stage), _random(seed) {}

    /// One gesture, and a short while after it.
    void Act();

    /// The driver lines so far, which replay the run.
    const std::string& Script() const { return _script; }

private:
    int Below(int count) { return static_cast<int>(_random() % static_cast<unsigned>(count)); }
    template <class Range>
    auto AnyOf(const Range& range) {
        return range[Below(static_cast<int>(std::size(range)))];
    }

    /// "X Y": mostly on something that answers the pointer.
    std::string Aim();
    void Do(const std::string& line);

    Stage& _stage;
    std::mt19937 _random;
    std::string _script;
};

} // namespace Testing
