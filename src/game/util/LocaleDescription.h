#pragma once

#include "engine/render/Sprite.h"

namespace Quorvel {

/// Metadata of a locale: its name in its own language, and a picture for those who cannot read it.
class LocaleDescription final : public Engine::Asset {
public:
    static void Describe(Engine::Type<LocaleDescription>& type) {
        type.Field("DisplayName", &LocaleDescription::DisplayName).Field("Flag", &LocaleDescription::Flag);
    }

    std::string DisplayName;
    Engine::Ref<Engine::Sprite> Flag;
};

} // namespace Quorvel
