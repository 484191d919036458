#pragma once

#include <cstdint>

/// The game's one generator. The same seed gives the same draws on every machine.
namespace Engine::Random {

void Seed(std::uint64_t seed);
std::uint32_t Bits();
/// Both ends included.
float Range(float from, float to);
/// From `from` up to but without `to`; `from` when that leaves nothing.
int Range(int from, int to);

} // namespace Engine::Random
