/*
 * Keeps a private copy of an avatar and draws it as two sprites, a character and a background. The
 * copy is filled from the current profile at first use, or replaced through SetAvatar, which
 * redraws both previews. Each index setter passes its index through the catalogue, stores the
 * result in the copy and updates its own sprite.
 */
#include "game/screens/profiles/AvatarDisplay.h"

#include "game/screens/CurrentProfile.h"

namespace Quorvel {

namespace {

Avatar CurrentAvatar() {
    const Profile* profile = Saver().CurrentProfile();
    return profile ? profile->Avatar : Avatar();
}

} // namespace

bool IsCurrentProfileGolden() {
    const Profile* profile = Saver().CurrentProfile();
    return profile && profile->ObtainedPlatinium;
}

void AvatarDisplay::Describe(Engine::Type<AvatarDisplay>& type) {
    type.Field("_profileData", &AvatarDisplay::_profileData)
        .Field("_backgroundPreview", &AvatarDisplay::_backgroundPreview)
        .Field("_characterPreview", &AvatarDisplay::_characterPreview)
        .Property("Avatar", &AvatarDisplay::GetAvatar, &AvatarDisplay::SetAvatar)
        .Property("PictureIndex", &AvatarDisplay::PictureIndex, &AvatarDisplay::SetPictureIndex)
        .Property("BackgroundIndex", &AvatarDisplay::BackgroundIndex, &AvatarDisplay::SetBackgroundIndex)
        .Operation("RefreshAvatar", &AvatarDisplay::RefreshAvatar)
        .Operation("LoadAvatar", &AvatarDisplay::LoadAvatar);
}

Avatar& AvatarDisplay::GetAvatar() {
    // Once filled, the copy stays even if another profile becomes current, until SetAvatar or
    // RefreshAvatar replaces it.
    if (!_avatar)
        _avatar = CurrentAvatar();
    return *_avatar;
}

void AvatarDisplay::SetAvatar(Avatar avatar) {
    _avatar = std::move(avatar);
    LoadAvatar();
}

void AvatarDisplay::SetPictureIndex(int index) {
    // Raising the index to 1 first keeps out picture 0, which KnownPicture would let through. With
    // 5 pictures, 0 and 9 both become 1.
    GetAvatar().PictureIndex = _profileData->KnownPicture(std::max(index, 1));
    _characterPreview->sprite = _profileData->Picture(PictureIndex(), IsCurrentProfileGolden());
}

void AvatarDisplay::SetBackgroundIndex(int index) {
    GetAvatar().BackgroundIndex = _profileData->KnownBackground(index);
    _backgroundPreview->sprite = _profileData->Background(index);
}

void AvatarDisplay::RefreshAvatar() {
    SetAvatar(CurrentAvatar());
}

void AvatarDisplay::LoadAvatar() {
    // Going through the setters also corrects the copy: a stored index outside the catalogue is
    // replaced by the one that is drawn.
    SetBackgroundIndex(BackgroundIndex());
    SetPictureIndex(PictureIndex());
}

} // namespace Quorvel
