#include "engine/core/Random.h"

#include "engine/core/Context.h"

#include <algorithm>

namespace Engine::Random {

namespace {

struct Generator {
    std::uint64_t state = 0;
};

} // namespace

void Seed(std::uint64_t seed) {
    Service<Generator>().state = seed;
}

std::uint32_t Bits() {
    // SplitMix64.
    std::uint64_t z = Service<Generator>().state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Range(float from, float to) {
    const float unit = static_cast<float>(Bits() >> 8) / 0xffffff;
    return std::clamp(from + (to - from) * unit, std::min(from, to), std::max(from, to));
}

int Range(int from, int to) {
    if (to <= from)
        return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Bits() * span >> 32));
}

} // namespace Engine::Random
