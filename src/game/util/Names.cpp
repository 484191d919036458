/*
 * Filters and sorts a list of names without regard to case.
 */
#include "game/util/Names.h"

#include "engine/ui/text/Unicode.h"

#include <algorithm>

namespace Quorvel {

std::vector<std::string> SortedNames(std::vector<std::string> names) {
    std::erase_if(names, Engine::Unicode::IsBlank);
    // Lower case serves only as the sort key; the names keep their spelling.
    std::ranges::stable_sort(names, {}, Engine::Unicode::ToLower);
    return names;
}

} // namespace Quorvel
