#pragma once

#include "engine/audio/Fourier.h"
#include "engine/audio/SampleHistory.h"

namespace Engine {

/// Reduces a moment of speech to a few numbers that follow the shape of the mouth, not its loudness.
class MelCepstrum {
public:
    static constexpr std::size_t Coefficients = 12;

    struct Measurement {
        float volume = 0; // root mean square
        std::array<float, Coefficients> timbre{};
    };

    MelCepstrum();

    Measurement Measure(const SampleHistory& history);

private:
    static constexpr std::size_t Decimation = 4; // vowels differ below 5 kHz
    static constexpr std::size_t Size = SampleHistory::Frames / Decimation;
    static constexpr std::size_t Bands = 24;

    Fourier _fourier{Size};
    std::array<float, Size> _window;
    std::array<float, Size / 2> _bandOfBin; // with its fraction; the bands proper are 1 to `Bands`
    std::array<std::array<float, Coefficients>, Bands> _cosines;
};

} // namespace Engine
