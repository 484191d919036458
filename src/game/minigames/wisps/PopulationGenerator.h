#pragma once

#include "game/minigames/wisps/Wisp.h"

namespace Quorvel {

/// Draws the kinds of a phase's wisps.
class PopulationGenerator final : public Engine::Asset {
public:
    struct GeneratorItem {
        static void Describe(Engine::Type<GeneratorItem>& type);

        float Weight() const { return 1 - Rarity; }

        Engine::Ref<Wisp> WispType; // a template
        float Rarity = 0;
    };

    static void Describe(Engine::Type<PopulationGenerator>& type);

    /// A template for each wisp; absent where the draw found none. Throws without items or a count.
    Wisps GeneratePopulation() const;

private:
    void OnValidate() override;

    int _populationCount = 0;
    std::vector<GeneratorItem> _availbleItems;
    float _totalRarity = 0; // the sum of the weights
};

} // namespace Quorvel
