#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/saves/Profile.h"
#include "game/screens/profiles/ProfileData.h"
#include "game/toolkit/navigation/MenuNavigation.h"

// What the profile slots and the search list have in common.
namespace Quorvel {

/// One profile's pictures, name and stars.
struct ProfileView {
    static void Describe(Engine::Type<ProfileView>& type);

    /// Null shows an empty slot.
    void Show(const ProfileData& catalogue, const Profile* profile) const;

    Engine::Ref<Engine::Image> Character, Background;
    Engine::Ref<Engine::Label> Name;
    Engine::Ref<Engine::SceneObject> StarContainer; // its children are the stars
};

/// A row of the search list.
class ProfileItem final : public Engine::Component {
public:
    static void Describe(Engine::Type<ProfileItem>& type);

    ProfileView View;
};

/// Every readable profile, the one played last first.
std::vector<Profile> ProfilesByRecency();

/// Selects and loads the profile, then opens the panel. One whose save cannot be read any more opens nothing.
void EnterProfile(const std::string& guid, Pravik::UI::Navigation::MenuNavigationBase& navigator,
                  Engine::Ref<ShowHideHandler> panel);

} // namespace Quorvel
