/*
 * Holds the sprite lists for avatars and turns an index, even a negative or too large one, into a
 * sprite from them. The lookups rely on the minimum sizes that OnValidate demands, because the
 * fallback indices are not checked again.
 */
#include "game/screens/profiles/ProfileData.h"

namespace Quorvel {

void ProfileData::Describe(Engine::Type<ProfileData>& type) {
    type.Field("_availableAvatars", &ProfileData::_availableAvatars)
        .Field("_goldenAvatars", &ProfileData::_goldenAvatars)
        .Field("_availableColors", &ProfileData::_availableColors)
        .Property("AvailableAvatars", &ProfileData::AvailableAvatars)
        .Property("GoldenAvatar", &ProfileData::GoldenAvatar)
        .Property("AvailableColors", &ProfileData::AvailableColors);
}

void ProfileData::OnValidate() {
    if (_availableAvatars.size() < 2 || _availableColors.empty())
        throw Engine::Error("_availableAvatars needs the empty slot's picture and another, and _availableColors one");
}

// Picture 0 counts as known and is returned as it is. With 5 pictures, 4 stays 4, while 5 and -1
// give 1.
int ProfileData::KnownPicture(int index) const {
    return index >= 0 && index < std::ssize(_availableAvatars) ? index : 1;
}

int ProfileData::KnownBackground(int index) const {
    return index >= 0 && index < std::ssize(_availableColors) ? index : 0;
}

Engine::Ref<Engine::Sprite> ProfileData::Picture(int index, bool golden) const {
    index = KnownPicture(index);
    // The golden list may be shorter than the normal one: an index past its end takes the normal
    // picture, even for a golden profile.
    return (golden && index < std::ssize(_goldenAvatars) ? _goldenAvatars : _availableAvatars)[index];
}

Engine::Ref<Engine::Sprite> ProfileData::Background(int index) const {
    return _availableColors[KnownBackground(index)];
}

} // namespace Quorvel
