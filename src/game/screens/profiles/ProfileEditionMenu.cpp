/*
 * Drives the profile editor: it loads the current avatar into an AvatarDisplay, lets the player
 * change name and pictures there, and writes the result to a profile on saving. Until SaveProfile
 * runs, the edits live only in the display's copy and in _pseudo. Whether a profile is current
 * decides if saving updates one or first creates one.
 */
#include "game/screens/profiles/ProfileEditionMenu.h"

#include "engine/core/Random.h"
#include "engine/ui/text/Unicode.h"
#include "game/GameManager.h"
#include "game/screens/CurrentProfile.h"

namespace Quorvel {

namespace Unicode = Engine::Unicode;

namespace {

int CountOf(const ProfileData::Pictures& pictures) {
    return static_cast<int>(pictures.size());
}

// Expects an index from 0 to count - 1 and a count above 0. The remainder of a negative increment
// is negative in C++, so count is added before the last remainder: index 1, increment -7 and count
// 5 give (1 - 2 + 5) % 5 = 4.
int StepRound(int index, int increment, int count) {
    return (index + increment % count + count) % count;
}

} // namespace

void ProfileEditionMenu::Describe(Engine::Type<ProfileEditionMenu>& type) {
    using Self = ProfileEditionMenu;
    type.Field("_profileData", &Self::_profileData)
        .Field("_avatarDisplay", &Self::_avatarDisplay)
        .Field("_characterScroll", &Self::_characterScroll)
        .Field("_backgroundScroll", &Self::_backgroundScroll)
        .Field("_validateButton", &Self::_validateButton)
        .Field("_pseudoContainer", &Self::_pseudoContainer)
        .Field("_pseudoField", &Self::_pseudoField)
        .Field("_onSaved", &Self::_onSaved)
        .Property("Pseudo", &Self::Pseudo, &Self::SetPseudo)
        .Operation("ValidatePseudo", &Self::ValidatePseudo)
        .Operation("ScrollProfileImage", &Self::ScrollProfileImage)
        .Operation("ScrollBackground", &Self::ScrollBackground)
        .Operation("SaveProfile", &Self::SaveProfile)
        .Operation("DeleteProfile", &Self::DeleteProfile);
}

void ProfileEditionMenu::OnEnable() {
    _avatarDisplay->RefreshAvatar();
    const std::string name = _avatarDisplay->GetAvatar().Name;
    SetPseudo(name);
    // The default name is shown as an empty field, while _pseudo still holds it.
    _pseudoField->SetText(name == Profile::DEFAULT_PSEUDO ? "" : name);
    ValidatePseudo();

    // A profile without a name of its own starts from random pictures. A named one scrolls by 0,
    // which keeps its indices but is still needed to fill the two scroll sprites.
    const bool unnamed = Unicode::IsBlank(_pseudoField->Text());
    ScrollProfileImage(unnamed ? Engine::Random::Range(0, CountOf(_profileData->AvailableAvatars()) - 1) : 0);
    ScrollBackground(unnamed ? Engine::Random::Range(0, CountOf(_profileData->AvailableColors()) - 1) : 0);
}

void ProfileEditionMenu::SetPseudo(const std::string& pseudo) {
    _pseudo = pseudo;
    _pseudoContainer->SetText(_pseudo);
}

// This sets only the field and the button. SaveProfile takes the name from _pseudo, not from the
// field.
void ProfileEditionMenu::ValidatePseudo() {
    const bool named = !Unicode::IsInvisible(_pseudoField->Text());
    _pseudoField->SetText(Unicode::ToLower(_pseudoField->Text()));
    _validateButton->SetInteractable(named);
    if (auto* image = _validateButton->Owner().Find<Engine::Image>())
        image->blocksPointer = named;
}

void ProfileEditionMenu::ScrollProfileImage(int increment) {
    const int count = CountOf(_profileData->AvailableAvatars());
    const int target = StepRound(_avatarDisplay->PictureIndex(), increment, count);
    // Picture 0 is skipped in both directions. With 5 pictures, -1 from 1 lands on 0 and is sent
    // to 4, while +1 from 4 lands on 0 and SetPictureIndex raises it to 1.
    _avatarDisplay->SetPictureIndex(target == 0 && increment < 0 ? count - 1 : target);
    _characterScroll->sprite = _profileData->Picture(_avatarDisplay->PictureIndex(), IsCurrentProfileGolden());
}

void ProfileEditionMenu::ScrollBackground(int increment) {
    const int target =
        StepRound(_avatarDisplay->BackgroundIndex(), increment, CountOf(_profileData->AvailableColors()));
    _avatarDisplay->SetBackgroundIndex(target);
    _backgroundScroll->sprite = _profileData->Background(target);
}

void ProfileEditionMenu::SaveProfile() {
    _avatarDisplay->GetAvatar().Name = _pseudo;
    // A new profile goes to the disk with its name, so that no moment leaves a nameless one there. One that cannot
    // be written is not made at all (logged), and the editor stays as it is, to try again.
    if (!Saver().CurrentProfile() && !Saver().CreateProfile(_avatarDisplay->GetAvatar()))
        return;
    // A profile is current by now, either the one selected before or the one just created. The
    // avatar goes in before the profile is loaded, and _onSaved comes last, so its listeners run
    // after all the other steps.
    Saver().RequireProfile().UpdateAvatar(_avatarDisplay->GetAvatar());
    Saver().SaveProfile();
    GameManager::Instance()->LoadProfile();
    Saver().SaveToFile();
    _onSaved.Raise();
}

void ProfileEditionMenu::DeleteProfile() {
    Saver().DeleteProfile();
}

} // namespace Quorvel
