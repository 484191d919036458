#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localized.h"

#include <iterator>

namespace Quorvel::KRDebug {

/// One entry, with a line for each item. An item is anything that can be formatted, or a reference to an object.
template <class Collection>
void LogCollection(std::string_view name, const Collection& collection) {
    std::string text = fmt::format("<b>{0}</b> ({1})", name, Engine::BareName(typeid(std::begin(collection))));
    for (const auto& item : collection) {
        if constexpr (requires { item->Name(); })
            text += "\n- " + (item ? item->Name() : std::string());
        else
            text += fmt::format("\n- {}", item);
    }
    Engine::Log::Info(text);
}

/// Logs the message, each "#" in it replaced by the asset's table and entry, once the languages have loaded.
void LogLocalizedAsset(const Engine::LocalizedReference& asset, std::string message = "#");

} // namespace Quorvel::KRDebug
