#pragma once

#include <ogg/ogg.h>

#include <functional>
#include <string_view>

namespace Engine {

/// Visits the pages of an Ogg file in order. Throws when one is damaged or the file is cut short.
void ForEachOggPage(std::string_view file, const std::function<void(ogg_page&)>& visit);

} // namespace Engine
