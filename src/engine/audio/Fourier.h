#pragma once

#include <complex>
#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace Engine {

/// The Fourier transform of a fixed, even number of real samples.
class Fourier {
public:
    explicit Fourier(std::size_t size);

    /// The bins from 0 Hz to half the sample rate, valid until the next call.
    std::span<const std::complex<float>> Transform(std::span<const float> samples);

private:
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> _plan;
    std::vector<std::complex<float>> _bins;
};

} // namespace Engine
