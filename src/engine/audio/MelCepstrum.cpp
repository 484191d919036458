/*
 * Computes mel cepstra. `Measure` thins the history out to mono at a quarter of the rate, lifts
 * the high frequencies, applies a window and transforms the result. It then gathers the power of
 * the bins into bands spaced as the ear hears pitch, and describes the curve of their logarithms
 * by a few cosines. The constructor prepares the tables for this, so that a measurement only has
 * to look them up.
 */
#include "engine/audio/MelCepstrum.h"

#include "engine/host/Speaker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace Engine {
namespace {

constexpr double Lowest = 120, Highest = 4500; // Hz
constexpr float PreEmphasis = 0.9f;
// The gaps between the harmonics of a high voice say nothing about the vowel, so they are filled in.
constexpr float Floor = 0.003f;

// The usual constant factor is missing because only ratios of differences are used, where it
// cancels.
double Mel(double hertz) {
    return std::log1p(hertz / 700);
}

} // namespace

MelCepstrum::MelCepstrum() {
    using std::numbers::pi;
    // A Hamming window: it fades both ends to 0.08, so that the cut edges do not smear over the
    // spectrum.
    for (std::size_t i = 0; i < Size; ++i)
        _window[i] = static_cast<float>(0.54 - 0.46 * std::cos(2 * pi * static_cast<double>(i) / (Size - 1)));
    for (std::size_t bin = 0; bin < _bandOfBin.size(); ++bin) {
        // Rate and size are both divided by `Decimation`, so the spacing of the bins is that of
        // the full history.
        const double hertz = static_cast<double>(bin) * MixRate / SampleHistory::Frames;
        const double place = (Mel(hertz) - Mel(Lowest)) / (Mel(Highest) - Mel(Lowest));
        // Places run from 0 at 120 Hz and below to 25 at 4500 Hz and above, both just outside the
        // bands proper.
        _bandOfBin[bin] = static_cast<float>(std::clamp(place, 0.0, 1.0) * (Bands + 1));
    }
    // Starting at n + 1 leaves out the constant term. The remaining cosines each sum to 0 over the
    // bands, so a louder signal, which adds the same amount to each logarithm, leaves the timbre
    // as it was.
    for (std::size_t band = 0; band < Bands; ++band)
        for (std::size_t n = 0; n < Coefficients; ++n)
            _cosines[band][n] =
                static_cast<float>(std::cos(pi * static_cast<double>((n + 1) * (2 * band + 1)) / (2 * Bands)));
}

MelCepstrum::Measurement MelCepstrum::Measure(const SampleHistory& history) {
    constexpr std::size_t group = 2 * Decimation;
    const float* stereo = history.Samples().data();
    std::array<float, Size> samples;
    float energy = 0, previous = 0;
    for (std::size_t i = 0; i < Size; ++i, stereo += group) {
        // Eight floats are four stereo frames; their mean both joins the channels and dampens what
        // the lower rate cannot hold.
        const float sample = std::reduce(stereo, stereo + group) / group;
        // Summed before the emphasis and the window, so that neither alters the volume.
        energy += sample * sample;
        samples[i] = (sample - PreEmphasis * previous) * _window[i];
        previous = sample;
    }
    Measurement result{.volume = std::sqrt(energy / Size)};
    if (energy == 0)
        return result;

    // Triangular filters: each bin is shared between the two bands it lies between.
    std::array<float, Bands + 3> power{};
    const auto bins = _fourier.Transform(samples);
    for (std::size_t bin = 0; bin < _bandOfBin.size(); ++bin) {
        // A bin at 3.25 gives three quarters of its power to band 3 and one quarter to band 4. At
        // the top place, 25, it still writes to slot 26, hence the spare slots.
        const int band = static_cast<int>(_bandOfBin[bin]);
        const float share = _bandOfBin[bin] - static_cast<float>(band), binPower = std::norm(bins[bin]);
        power[band] += binPower * (1 - share);
        power[band + 1] += binPower * share;
    }

    // The outer slots only caught what lies beyond the bands and are dropped.
    const auto bands = std::span(power).subspan<1, Bands>();
    // The floor follows the loudest band, so it does not depend on loudness; the tiny minimum
    // keeps the logarithm finite.
    const float floor = std::max(Floor * std::ranges::max(bands), 1e-20f);
    for (std::size_t band = 0; band < Bands; ++band) {
        const float level = std::log(bands[band] + floor);
        for (std::size_t n = 0; n < Coefficients; ++n)
            result.timbre[n] += level * _cosines[band][n];
    }
    return result;
}

} // namespace Engine
