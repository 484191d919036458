/*
 * Builds one row for each profile when enabled, and removes the rows when disabled. Each row is
 * kept in _profileTable with its name in lower case, and Filter shows or hides rows by that name
 * without rebuilding them. A click on a row enters its profile, while CreateProfile opens the
 * editor with none selected.
 */
#include "game/screens/profiles/ProfileSearch.h"

#include "engine/ui/text/Unicode.h"
#include "game/screens/CurrentProfile.h"

namespace Quorvel {

namespace {

// Clean-up destroys children from this index on, so it must match the number of fixed children in
// the container.
constexpr std::size_t FixedChildren = 2;

}

void ProfileSearch::Describe(Engine::Type<ProfileSearch>& type) {
    type.Field("_profileView", &ProfileSearch::_profileView)
        .Field("_profileContainer", &ProfileSearch::_profileContainer)
        .Field("_navigation", &ProfileSearch::_navigation)
        .Field("_chapterSelectionMenu", &ProfileSearch::_chapterSelectionMenu)
        .Field("_profileEditionMenu", &ProfileSearch::_profileEditionMenu)
        .Field("_profileData", &ProfileSearch::_profileData)
        .Field("_search", &ProfileSearch::_search)
        .Property("_profiles", &ProfileSearch::_profiles)
        .Operation("CreateProfile", &ProfileSearch::CreateProfile);
}

void ProfileSearch::OnEnable() {
    _profiles = ProfilesByRecency();
    for (const Profile& profile : _profiles)
        AddRow(profile);
    // The field may already hold text, and the rows are new, so the filter is applied once by hand
    // before listening for changes.
    Filter(_search->Text());
    _search->Changed.Add(this, &ProfileSearch::Filter);
}

void ProfileSearch::OnDisable() {
    // Removing the handler here pairs with the Add in OnEnable, so enabling again does not
    // register it twice.
    if (_search)
        _search->Changed.RemoveAll(this);
    _profileTable.clear();
    for (std::size_t i = FixedChildren; _profileContainer && i < _profileContainer->ChildCount(); ++i)
        Engine::Destroy(_profileContainer->Child(i));
}

void ProfileSearch::AddRow(const Profile& profile) {
    Engine::SceneObject& row = Engine::Spawn(_profileView->Owner(), _profileContainer.Get());
    _profileTable.push_back({Engine::Unicode::ToLower(profile.Avatar.Name), row});
    // The guid is captured by value, because the profile belongs to _profiles, which the next
    // OnEnable replaces.
    Engine::Ref(row.FindBelow<Engine::Button>(Engine::Inactive::Include))
        ->Clicked.Add(this, [this, guid = profile.Guid] { EnterProfile(guid, *_navigation, _chapterSelectionMenu); });
    row.Find<ProfileItem>()->View.Show(*_profileData, &profile);
}

void ProfileSearch::Filter(const std::string& text) {
    const std::string wanted = Engine::Unicode::ToLower(text);
    // An empty search text is found in every name, so it shows all rows. Typing "AR" looks for
    // "ar" and keeps a profile named "Star".
    for (const Row& row : _profileTable)
        row.object->SetActive(row.lowerName.find(wanted) != std::string::npos);
}

void ProfileSearch::CreateProfile() {
    Saver().EmptyProfile();
    _navigation->OpenNoPush(_profileEditionMenu);
}

} // namespace Quorvel
