/*
 * Draws an index by weight, then shifts the weights against repeating it.
 */
#include "game/util/WeightedRandom.h"

#include <numeric>

namespace Quorvel {

int WeightedRandom::PickPreventRepeat(std::vector<float>& weights) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    const int chosen = WeightedRandomPicker::Draw(weights, total, [](float weight) { return weight; });
    for (float& weight : weights)
        weight += 1;
    // After the general increase, so the chosen one ends at 0: {1, 2, 3} with index 1 becomes {2,
    // 0, 4}.
    if (chosen >= 0)
        weights[chosen] = 0;
    return chosen;
}

} // namespace Quorvel
