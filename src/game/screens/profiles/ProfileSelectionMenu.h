#pragma once

#include "game/screens/profiles/ProfileView.h"

namespace Quorvel {

/// A row of slots for the profiles played last. An index past the profiles is an empty slot, which makes a new one.
class ProfileSelectionMenu final : public Engine::Component {
public:
    using AvatarVizualization = ProfileView;

    static void Describe(Engine::Type<ProfileSelectionMenu>& type);

    void Select(int index);
    /// Selects the profile without loading it.
    void Edit(int index);

private:
    void OnEnable() override;
    const Profile* ProfileAt(int index) const;

    Engine::Ref<ProfileData> _profileData;
    Engine::Ref<ShowHideHandler> _profileEditionMenu, _mainMenu;
    Engine::Ref<Pravik::UI::Navigation::MenuNavigationBase> _navigator;
    std::vector<AvatarVizualization> _profileViews;
    Engine::Ref<Engine::Button> _globalEditButton, _allProfilesButton;
    std::vector<Engine::Ref<Engine::Button>> _editButtons; // one for each view
    std::vector<Profile> _profiles;
};

} // namespace Quorvel
