#pragma once

#include "engine/skeleton/SkeletonPartsRenderer.h"

namespace Quorvel {

/// While enabled, imposes its materials on the parts renderer of its object.
class PartsRendererCustomMaterials final : public Engine::Component {
public:
    static void Describe(Engine::Type<PartsRendererCustomMaterials>& type);

    std::vector<Engine::Ref<Engine::Material>> customMaterials;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Impose() { partsRenderer->materials = customMaterials; }

    Engine::Ref<Engine::SkeletonPartsRenderer> partsRenderer;
};

} // namespace Quorvel
