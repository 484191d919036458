/*
 * Holds one kiss_fftr plan and its output, allocated once and overwritten by each transform.
 */
#include "engine/audio/Fourier.h"

#include <kiss_fftr.h>

#include <cstdlib>

namespace Engine {

// Real input needs only half the spectrum: 8 samples give 5 bins.
Fourier::Fourier(std::size_t size)
    : _plan(kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, nullptr), std::free), _bins(size / 2 + 1) {}

std::span<const std::complex<float>> Fourier::Transform(std::span<const float> samples) {
    kiss_fftr(_plan.get(), samples.data(), reinterpret_cast<kiss_fft_cpx*>(_bins.data()));
    return _bins;
}

} // namespace Engine
