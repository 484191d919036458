#pragma once

#include "engine/core/EditorEvent.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "game/screens/profiles/AvatarDisplay.h"

namespace Quorvel {

/// Edits the current profile's name and pictures, or with no profile selected those of a new one.
class ProfileEditionMenu final : public Engine::Component {
public:
    static void Describe(Engine::Type<ProfileEditionMenu>& type);

    /// The name to save.
    const std::string& Pseudo() const { return _pseudo; }
    void SetPseudo(const std::string& pseudo);
    /// Puts the typed name in lower case, and allows validating unless nothing of it shows.
    void ValidatePseudo();

    // Both go round; the first passes over the empty slot's picture.
    void ScrollProfileImage(int increment);
    void ScrollBackground(int increment);

    /// Creates the profile if need be, loads it, writes its file and raises `_onSaved`. A new profile that cannot be
    /// written is not made: nothing is selected, and nothing is raised.
    void SaveProfile();
    void DeleteProfile();

private:
    void OnEnable() override;

    Engine::Ref<ProfileData> _profileData;
    Engine::Ref<AvatarDisplay> _avatarDisplay;
    Engine::Ref<Engine::Image> _characterScroll, _backgroundScroll;
    Engine::Ref<Engine::Button> _validateButton;
    Engine::Ref<Engine::Label> _pseudoContainer;
    Engine::Ref<Engine::TextField> _pseudoField;
    Engine::EditorEvent<> _onSaved; // what follows a save, such as leaving the editor
    std::string _pseudo;
};

} // namespace Quorvel
