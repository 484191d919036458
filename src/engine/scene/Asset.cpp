/*
 * Lets an authored object own the assets written inside it, and expires them before itself.
 */
#include "engine/scene/Asset.h"

namespace Engine {

Authored::~Authored() = default;

Asset& Authored::Adopt(std::unique_ptr<Asset> asset) {
    return *_owned.emplace_back(std::move(asset));
}

void Authored::Expire() {
    for (const auto& asset : _owned)
        asset->Expire();
    Object::Expire();
}

} // namespace Engine
