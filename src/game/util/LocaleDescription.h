#pragma once

#include "engine/scene/Asset.h"

namespace Quorvel {

/// Metadata of a locale: its name in its own language.
class LocaleDescription final : public Engine::Asset {
public:
    static void Describe(Engine::Type<LocaleDescription>& type) {
        type.Field("DisplayName", &LocaleDescription::DisplayName);
    }

    std::string DisplayName;
};

} // namespace Quorvel
