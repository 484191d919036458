#pragma once

#include "engine/scene/Asset.h"

namespace Engine {

enum class Blend { Cover, Add };

/// How something is drawn, shared by all that name it.
class Material final : public Asset {
public:
    static void Describe(Type<Material>& type) {
        type.Field("color", &Material::color).Field("blend", &Material::blend);
    }

    Color color; // multiplies the drawn colour
    Blend blend = Blend::Cover;
};

} // namespace Engine
