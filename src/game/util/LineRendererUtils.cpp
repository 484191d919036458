/*
 * Rewrites both points of a line renderer on each update from the positions of two transforms.
 */
#include "game/util/LineRendererUtils.h"

namespace Quorvel {

void LineRendererUtils::Describe(Engine::Type<LineRendererUtils>& type) {
    type.Field("_line", &LineRendererUtils::_line)
        .Field("_fromObject", &LineRendererUtils::_fromObject)
        .Field("_toObject", &LineRendererUtils::_toObject)
        .Field("_depth", &LineRendererUtils::_depth)
        .Property("FromObject", &LineRendererUtils::FromObject, &LineRendererUtils::SetFromObject)
        .Property("ToObject", &LineRendererUtils::ToObject, &LineRendererUtils::SetToObject);
}

void LineRendererUtils::OnValidate() {
    if (!_line)
        _line = Owner().Find<Engine::LineRenderer>();
}

void LineRendererUtils::OnUpdate() {
    // With either end unset the line keeps the points it last had.
    if (!_fromObject || !_toObject)
        return;
    // Only x and y follow the object; z is replaced by the fixed depth.
    const auto end = [&](const Engine::Transform& at) { return Engine::Vec3(Engine::Vec2(at.Position()), _depth); };
    // The points are world positions, so the renderer must not read them as local ones.
    _line->worldSpace = true;
    _line->points = {end(*_fromObject), end(*_toObject)};
}

} // namespace Quorvel
