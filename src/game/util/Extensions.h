#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Engine {
class Collider;
}

namespace Quorvel {

class StringUtils {
public:
    /// What comes before the last of the separators; empty when the path has none.
    static std::string GetParent(std::string_view path, std::string_view separators);
};

class ColorExtension {
public:
    static constexpr Engine::Color orange{1, 0.5f, 0, 1};

    static Engine::Color SetAlpha(Engine::Color color, float alpha);
};

class ColliderExtension {
public:
    /// 1 for a collider that is not made of paths, and for none.
    static int GetPathCount(const Engine::Collider* collider);
};

} // namespace Quorvel
