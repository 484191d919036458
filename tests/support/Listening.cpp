/*
 * Makes test sounds and captures what the mixer gives out while stage time passes, so that tests
 * can examine single samples.
 */
#include "support/Listening.h"

#include <cmath>

namespace Testing {

std::string Wav(double seconds, int rate, const std::function<double(double)>& wave) {
    // The count is rounded to whole samples, and the wave is asked for its value at i / rate
    // seconds, so the last sample lies one step before the end.
    std::vector<float> samples(std::lround(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(wave(static_cast<double>(i) / rate));
    return Drive::EncodeWav(samples, 1, rate);
}

std::string Steady(double seconds, double level) {
    // Using the mixer's own rate means the file needs no change of rate that could alter its
    // level.
    return Wav(seconds, Engine::MixRate, [=](double) { return level; });
}

std::string TestData(const std::string& name) {
    return Desktop::DiskFiles().Read(Desktop::DefaultContentFolder() + "/../tests/data/" + name);
}

Heard Listen(Stage& stage, float seconds) {
    Drive::Recorder& recorder = stage.GetHost().GetSpeaker();
    // Recording has to begin before the time passes, as the samples are read straight afterwards.
    recorder.Start();
    stage.Seconds(seconds);
    Heard heard;
    for (std::size_t i = 0; i < recorder.Samples().size(); ++i)
        (i % 2 ? heard.right : heard.left).push_back(recorder.Samples()[i]);
    return heard;
}

float LargestStep(const std::vector<float>& samples) {
    float largest = 0;
    // Starts at the second sample, so an empty or single-sample list gives 0. For 0, 0.5, 0.4 the
    // result is 0.5.
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

} // namespace Testing
