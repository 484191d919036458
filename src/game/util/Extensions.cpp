/*
 * Small stateless helpers for paths, colours and colliders.
 */
#include "game/util/Extensions.h"

#include "engine/physics/Collider.h"

namespace Quorvel {

std::string StringUtils::GetParent(std::string_view path, std::string_view separators) {
    const std::size_t last = path.find_last_of(separators);
    // With "/" as separator, "a/b/c" gives "a/b", and "c" gives an empty string.
    return std::string(path.substr(0, last == std::string_view::npos ? 0 : last));
}

Engine::Color ColorExtension::SetAlpha(Engine::Color color, float alpha) {
    color.a = Engine::Clamp01(alpha);
    return color;
}

int ColliderExtension::GetPathCount(const Engine::Collider* collider) {
    // The cast of a null collider is null too, so it takes the same branch as other shapes.
    const auto* polygon = dynamic_cast<const Engine::PolygonCollider*>(collider);
    return polygon ? static_cast<int>(polygon->paths.size()) : 1;
}

} // namespace Quorvel
