#pragma once

#include "engine/ui/controls/TextField.h"
#include "game/screens/profiles/ProfileView.h"

namespace Quorvel {

/// Lists every profile, narrowed to the names that contain the search text in any case.
class ProfileSearch final : public Engine::Component {
public:
    static void Describe(Engine::Type<ProfileSearch>& type);

    void CreateProfile();

private:
    struct Row {
        std::string lowerName; // which several may share
        Engine::Ref<Engine::SceneObject> object;
    };

    void OnEnable() override;
    void OnDisable() override;
    void AddRow(const Profile& profile);
    void Filter(const std::string& text);

    Engine::Ref<ProfileItem> _profileView;              // what the rows are copies of
    Engine::Ref<Engine::SceneObject> _profileContainer; // its first two children are not rows
    Engine::Ref<Pravik::UI::Navigation::MenuNavigationBase> _navigation;
    Engine::Ref<ShowHideHandler> _chapterSelectionMenu, _profileEditionMenu;
    Engine::Ref<ProfileData> _profileData;
    Engine::Ref<Engine::TextField> _search;
    std::vector<Row> _profileTable;
    std::vector<Profile> _profiles;
};

} // namespace Quorvel
