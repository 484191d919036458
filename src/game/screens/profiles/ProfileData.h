#pragma once

#include "engine/render/Sprite.h"

namespace Quorvel {

/// The avatar catalogue. Picture 0 is that of an empty slot, so a profile's own start at 1.
class ProfileData final : public Engine::Asset {
public:
    using Pictures = std::vector<Engine::Ref<Engine::Sprite>>;

    static void Describe(Engine::Type<ProfileData>& type);

    const Pictures& AvailableAvatars() const { return _availableAvatars; }
    const Pictures& GoldenAvatar() const { return _goldenAvatars; }
    const Pictures& AvailableColors() const { return _availableColors; }

    // An index outside the catalogue, as a save may hold, stands for the first that a profile can have.
    int KnownPicture(int index) const;
    int KnownBackground(int index) const;
    Engine::Ref<Engine::Sprite> Picture(int index, bool golden) const;
    Engine::Ref<Engine::Sprite> Background(int index) const;

private:
    void OnValidate() override;

    Pictures _availableAvatars, _goldenAvatars, _availableColors;
};

} // namespace Quorvel
