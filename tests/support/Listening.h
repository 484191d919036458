#pragma once

#include "support/Stage.h"

#include <functional>

namespace Testing {

/// A mono WAV file of `wave`, which takes seconds.
std::string Wav(double seconds, int rate, const std::function<double(double)>& wave);
/// One that holds a level, so that every mixed sample shows its gain.
std::string Steady(double seconds, double level);
/// A file of tests/data.
std::string TestData(const std::string& name);

struct Heard {
    std::vector<float> left, right;
};

/// Lets that time pass, and gives what was mixed meanwhile.
Heard Listen(Stage& stage, float seconds);
/// The largest difference between neighbouring samples. A click is a large one.
float LargestStep(const std::vector<float>& samples);

} // namespace Testing
