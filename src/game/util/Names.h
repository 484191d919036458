#pragma once

#include <string>
#include <vector>

namespace Quorvel {

/// Without the blank ones, in dictionary order.
std::vector<std::string> SortedNames(std::vector<std::string> names);

} // namespace Quorvel
