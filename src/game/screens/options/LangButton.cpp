/*
 * Fits a button out for one language and reports presses on it together with that language.
 */
#include "game/screens/options/LangButton.h"

#include "game/util/LocaleDescription.h"

namespace Quorvel {

void LangButton::Describe(Engine::Type<LangButton>& type) {
    type.Field("_button", &LangButton::_button)
        .Field("_light", &LangButton::_light)
        .Field("_label", &LangButton::_label)
        .Field("_flag", &LangButton::_flag)
        .Property("IsActive", &LangButton::IsActive)
        .Operation("Setup", &LangButton::Setup)
        .Operation("Toggle", &LangButton::Toggle);
}

void LangButton::Setup(Engine::Ref<Engine::Locale> locale) {
    const auto* description = locale->Metadata<LocaleDescription>();
    // Checked before anything is changed, so a throw leaves the button as it was.
    if (!description)
        throw Engine::Error("The language '{}' has no LocaleDescription", locale->Name());
    _locale = locale;
    _label->SetText(description->DisplayName);
    if (_flag)
        _flag->sprite = description->Flag;
    // Removing the old handler first keeps it at one OnPressed for each click, however often Setup
    // runs.
    _button->Clicked.RemoveAll(this);
    _button->Clicked.Add(this, [this] { OnPressed.Raise(_locale); });
    Light(false);
}

// The flag, the light and the button's interactability change together here, so IsActive matches
// what is seen.
void LangButton::Light(bool lit) {
    _isActive = lit;
    _light->Owner().SetActive(lit);
    _button->SetInteractable(!lit);
}

} // namespace Quorvel
