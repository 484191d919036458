/*
 * Holds the two ends and the renderer they drive; setters only store a reference, and the update
 * turns it into points.
 */
#pragma once

#include "engine/render/LineRenderer.h"

namespace Quorvel {

/// Keeps a line stretched between two objects.
class LineRendererUtils final : public Engine::Component {
public:
    static void Describe(Engine::Type<LineRendererUtils>& type);

    Engine::Ref<Engine::Transform> FromObject() const { return _fromObject; }
    // The line moves at the next update, not within this call.
    void SetFromObject(Engine::Ref<Engine::Transform> from) { _fromObject = from; }
    Engine::Ref<Engine::Transform> ToObject() const { return _toObject; }
    void SetToObject(Engine::Ref<Engine::Transform> to) { _toObject = to; }

private:
    void OnValidate() override;
    void OnUpdate() override;

    Engine::Ref<Engine::LineRenderer> _line;
    Engine::Ref<Engine::Transform> _fromObject, _toObject;
    // World z given to both ends, whatever the objects' own z.
    float _depth = 0;
};

} // namespace Quorvel
