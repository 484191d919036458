/*
 * Draws one profile, or an empty slot, into a set of UI references, and supplies the sorting and
 * entering that the slots and the search list share. ProfileItem wraps the same view as a
 * component, and exposes its parts as if they were its own fields.
 */
#include "game/screens/profiles/ProfileView.h"

#include "game/GameManager.h"
#include "game/screens/CurrentProfile.h"

#include <algorithm>

namespace Quorvel {

namespace {

// Registers one member of the item's View directly on the item, through a getter and a setter. The
// expression on a temporary ProfileView yields a reference type, so the reference is removed to
// let the setter take its argument by value.
template <auto Part>
void DescribePart(Engine::Type<ProfileItem>& type, std::string_view name) {
    using Reference = std::remove_reference_t<decltype(ProfileView().*Part)>;
    type.Field(
        name, [](ProfileItem& item) { return item.View.*Part; },
        [](ProfileItem& item, Reference part) { item.View.*Part = part; });
}

} // namespace

void ProfileView::Describe(Engine::Type<ProfileView>& type) {
    type.Field("Character", &ProfileView::Character)
        .Field("Background", &ProfileView::Background)
        .Field("Name", &ProfileView::Name)
        .Field("StarContainer", &ProfileView::StarContainer);
}

void ProfileItem::Describe(Engine::Type<ProfileItem>& type) {
    DescribePart<&ProfileView::Character>(type, "Character");
    DescribePart<&ProfileView::Background>(type, "Background");
    DescribePart<&ProfileView::Name>(type, "Name");
    DescribePart<&ProfileView::StarContainer>(type, "StarContainer");
}

void ProfileView::Show(const ProfileData& catalogue, const Profile* profile) const {
    const Avatar avatar = profile ? profile->Avatar : Avatar{Profile::DEFAULT_PSEUDO};
    // The indices come straight from the save, and the catalogue replaces those it does not have.
    Character->sprite = catalogue.Picture(avatar.PictureIndex, profile && profile->ObtainedPlatinium);
    Background->sprite = catalogue.Background(avatar.BackgroundIndex);
    Name->SetText(avatar.Name);
    const int stars = profile ? profile->ObtainedBonus + profile->FinishedGame + profile->ObtainedPlatinium : 0;
    // If the three values add up to 2, children 0 and 1 are shown and the rest hidden. The
    // comparison is by value, since k is unsigned and stars is signed.
    for (std::size_t k = 0; k < StarContainer->ChildCount(); ++k)
        StarContainer->Child(k).SetActive(std::cmp_less(k, stars));
}

std::vector<Profile> ProfilesByRecency() {
    std::vector<Profile> profiles = Saver().Profiles();
    // Profiles with equal times keep the order in which the saver lists them.
    std::ranges::stable_sort(profiles, std::greater(), &Profile::LastTimeLoaded);
    return profiles;
}

void EnterProfile(const std::string& guid, Pravik::UI::Navigation::MenuNavigationBase& navigator,
                  Engine::Ref<ShowHideHandler> panel) {
    if (!Saver().SetProfile(guid))
        return;
    // LoadProfile is not told which profile to load, so the selection above has to come first.
    GameManager::Instance()->LoadProfile();
    navigator.Open(panel);
}

} // namespace Quorvel
