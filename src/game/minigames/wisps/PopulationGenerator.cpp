/*
 * Draws a set number of wisp templates at random, by weights that fall as rarity rises. OnValidate
 * adds up the weights in advance and GeneratePopulation draws against that sum, so it has to run
 * again after the items change.
 */
#include "game/minigames/wisps/PopulationGenerator.h"

#include "game/util/WeightedRandom.h"

namespace Quorvel {

void PopulationGenerator::GeneratorItem::Describe(Engine::Type<GeneratorItem>& type) {
    type.Field("WispType", &GeneratorItem::WispType).Field("Rarity", &GeneratorItem::Rarity);
}

void PopulationGenerator::Describe(Engine::Type<PopulationGenerator>& type) {
    type.Field("_populationCount", &PopulationGenerator::_populationCount)
        .Field("_availbleItems", &PopulationGenerator::_availbleItems)
        .Property("_totalRarity", &PopulationGenerator::_totalRarity);
}

void PopulationGenerator::OnValidate() {
    _totalRarity = 0;
    // Rarities of 0.2 and 0.7 weigh 0.8 and 0.3, which makes a total of 1.1.
    for (const GeneratorItem& item : _availbleItems)
        _totalRarity += item.Weight();
}

Wisps PopulationGenerator::GeneratePopulation() const {
    if (_populationCount <= 0 || _availbleItems.empty())
        throw Engine::Error("The generator '{}' is invalid", Name());
    Wisps population(_populationCount);
    for (auto& entry : population) {
        const int index = WeightedRandomPicker::Draw(_availbleItems, _totalRarity, std::mem_fn(&GeneratorItem::Weight));
        // Entries start out null, so a draw without a result leaves a gap and the list keeps its
        // length. Callers must test each entry.
        if (index >= 0)
            entry = _availbleItems[index].WispType;
    }
    return population;
}

} // namespace Quorvel
