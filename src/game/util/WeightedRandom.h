#pragma once

#include "engine/core/Random.h"

#include <vector>

namespace Quorvel {

class IWeighted {
public:
    virtual float Weight() const = 0;
    virtual void SetWeight(float weight) = 0;

protected:
    ~IWeighted() = default;
};

/// Random choice in proportion to weights. An element is a pointer or a `Ref` to an `IWeighted`; none is null.
class WeightedRandomPicker {
public:
    template <class T>
    static float GetTotalWeight(const std::vector<T>& range) {
        float total = 0;
        for (const T& element : range)
            total += element->Weight();
        return total;
    }

    template <class T>
    static T Pick(const std::vector<T>& pool, float totalRarity) {
        return At(pool, Draw(pool, totalRarity, [](const T& element) { return element->Weight(); }));
    }

    /// Each element counts 1 minus its weight.
    template <class T>
    static T PickByRarity(const std::vector<T>& pool, float totalRarity) {
        return At(pool, Draw(pool, totalRarity, [](const T& element) { return 1 - element->Weight(); }));
    }

    /// The chosen element's weight becomes 0 and every other's grows by 1.
    template <class T>
    static T PickByDynamicWeight(const std::vector<T>& pool) {
        T chosen = Pick(pool, GetTotalWeight(pool));
        for (const T& element : pool)
            element->SetWeight(element == chosen ? 0 : element->Weight() + 1);
        return chosen;
    }

    /// An index, or -1.
    template <class Range, class WeightOf>
    static int Draw(const Range& range, float total, WeightOf weightOf) {
        const float drawn = Engine::Random::Range(0.f, total);
        float sum = 0;
        for (std::size_t i = 0; i < range.size(); ++i)
            if (drawn <= (sum += weightOf(range[i])))
                return static_cast<int>(i);
        return -1;
    }

private:
    template <class T>
    static T At(const std::vector<T>& pool, int index) {
        return index < 0 ? T{} : pool[index];
    }
};

/// The same choices, with the total taken from the weights.
class WeightedRandom {
public:
    template <class T>
    static float GetTotalWeight(const std::vector<T>& range) {
        return WeightedRandomPicker::GetTotalWeight(range);
    }

    template <class T>
    static T Pick(const std::vector<T>& range) {
        return WeightedRandomPicker::Pick(range, GetTotalWeight(range));
    }

    template <class T>
    static T PickPreventRepeat(const std::vector<T>& pool) {
        return WeightedRandomPicker::PickByDynamicWeight(pool);
    }

    /// The chosen index, or -1. The weights change in place.
    static int PickPreventRepeat(std::vector<float>& weights);
};

} // namespace Quorvel
