/*
 * Overwrites the parts renderer's materials with its own list each time the renderer raises
 * Refreshed. Enabling only subscribes, so the list takes effect at the next refresh, and disabling
 * leaves the materials as they are.
 */
#include "game/world/skeletons/PartsRendererCustomMaterials.h"

namespace Quorvel {

void PartsRendererCustomMaterials::Describe(Engine::Type<PartsRendererCustomMaterials>& type) {
    type.Field("customMaterials", &PartsRendererCustomMaterials::customMaterials);
}

void PartsRendererCustomMaterials::OnCreate() {
    partsRenderer = Owner().Find<Engine::SkeletonPartsRenderer>();
}

void PartsRendererCustomMaterials::OnEnable() {
    partsRenderer->Refreshed.Add(this, &PartsRendererCustomMaterials::Impose);
}

void PartsRendererCustomMaterials::OnDisable() {
    if (partsRenderer)
        partsRenderer->Refreshed.Remove(this, &PartsRendererCustomMaterials::Impose);
}

} // namespace Quorvel
