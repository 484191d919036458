#pragma once

#include "engine/ui/Image.h"
#include "game/saves/Profile.h"
#include "game/screens/profiles/ProfileData.h"

namespace Quorvel {

/// Shows an avatar, in gold when the current profile has the platinum reward. It works on a copy, so that an edit
/// which is not validated changes no profile.
class AvatarDisplay final : public Engine::Component {
public:
    static void Describe(Engine::Type<AvatarDisplay>& type);

    /// Until it is given one, the current profile's.
    Avatar& GetAvatar();
    void SetAvatar(Avatar avatar);

    /// At least 1.
    int PictureIndex() { return std::max(GetAvatar().PictureIndex, 1); }
    void SetPictureIndex(int index);
    int BackgroundIndex() { return GetAvatar().BackgroundIndex; }
    void SetBackgroundIndex(int index);

    /// Takes the current profile's avatar, or a blank one when there is no profile.
    void RefreshAvatar();
    /// Draws its own again.
    void LoadAvatar();

private:
    Engine::Ref<ProfileData> _profileData;
    Engine::Ref<Engine::Image> _backgroundPreview, _characterPreview;
    std::optional<Avatar> _avatar;
};

/// Whether there is a current profile, and it has the platinum reward.
bool IsCurrentProfileGolden();

} // namespace Quorvel
