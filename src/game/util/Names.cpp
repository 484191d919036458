#include "game/util/Names.h"

#include <algorithm>
#include <cctype>

namespace Quorvel {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::vector<std::string> SortedNames(std::vector<std::string> names) {
    std::erase_if(names, IsBlank);
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(),
            [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
    });
    return names;
}

} // namespace Quorvel
