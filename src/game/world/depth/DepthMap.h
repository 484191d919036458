#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Quorvel {

/// The painted perspective of a scene.
class DepthMap : public Engine::Component {
public:
    /// From 0, far and smallest, to 1, near and largest. A curve may take it beyond that range.
    virtual float DepthAtPosition(Engine::Vec2 position) const = 0;
};

/// Depth painted into a texture's alpha. Beyond the texture its edge pixels go on.
class TextureBasedDepthMap final : public DepthMap {
public:
    static void Describe(Engine::Type<TextureBasedDepthMap>& type);

    float DepthAtPosition(Engine::Vec2 position) const override;

private:
    Engine::Ref<Engine::Texture> _texture;
    float _pixelsPerUnit = 100;
    Engine::Vec2 _offset{0}; // where the texture's lower left corner lies
};

/// Depth by height: near at and below `MinY`, far at and above `MaxY`.
class YBasedDepthMap final : public DepthMap {
public:
    static void Describe(Engine::Type<YBasedDepthMap>& type);

    float DepthAtPosition(Engine::Vec2 position) const override;

private:
    float _minY = 0, _maxY = 0;
    Engine::Curve _depthCurve{{{0, 0}, {1, 1}}};
};

} // namespace Quorvel
