/*
 * Fills a fixed set of slots with the latest profiles, and sends a chosen slot either into the
 * game or to the editor. OnEnable takes a sorted copy of the profiles, and the slot index is the
 * position in that copy. Select and Edit look the index up again through ProfileAt, where null
 * means an empty slot.
 */
#include "game/screens/profiles/ProfileSelectionMenu.h"

#include "game/screens/CurrentProfile.h"

namespace Quorvel {

namespace {

// With 3 profiles or more, the button to the full list appears.
constexpr std::size_t MostWithoutSearch = 2;

}

void ProfileSelectionMenu::Describe(Engine::Type<ProfileSelectionMenu>& type) {
    using Self = ProfileSelectionMenu;
    type.Field("_profileData", &Self::_profileData)
        .Field("_profileEditionMenu", &Self::_profileEditionMenu)
        .Field("_mainMenu", &Self::_mainMenu)
        .Field("_navigator", &Self::_navigator)
        .Field("_profileViews", &Self::_profileViews)
        .Field("_globalEditButton", &Self::_globalEditButton)
        .Field("_allProfilesButton", &Self::_allProfilesButton)
        .Field("_editButtons", &Self::_editButtons)
        .Property("_profiles", &Self::_profiles)
        .Operation("Select", &Self::Select)
        .Operation("Edit", &Self::Edit);
}

void ProfileSelectionMenu::OnEnable() {
    _profiles = ProfilesByRecency();
    _allProfilesButton->Owner().SetActive(_profiles.size() > MostWithoutSearch);
    _globalEditButton->Owner().SetActive(!_profiles.empty());
    for (int i = 0; i < std::ssize(_profileViews); ++i) {
        _profileViews[i].Show(*_profileData, ProfileAt(i));
        // There may be fewer edit buttons than views, hence the check. A slot without a profile
        // hides its button.
        if (i < std::ssize(_editButtons))
            _editButtons[i]->Owner().SetActive(ProfileAt(i) != nullptr);
    }
}

// The pointer goes into _profiles, so it holds only until the next OnEnable replaces that list.
const Profile* ProfileSelectionMenu::ProfileAt(int index) const {
    return index >= 0 && index < std::ssize(_profiles) ? &_profiles[index] : nullptr;
}

void ProfileSelectionMenu::Select(int index) {
    if (const Profile* profile = ProfileAt(index))
        EnterProfile(profile->Guid, *_navigator, _mainMenu);
    else
        Edit(index);
}

void ProfileSelectionMenu::Edit(int index) {
    const Profile* profile = ProfileAt(index);
    if (!profile)
        Saver().EmptyProfile();
    else if (!Saver().SetProfile(profile->Guid))
        return;
    _navigator->OpenWithHistory(_profileEditionMenu);
}

} // namespace Quorvel
