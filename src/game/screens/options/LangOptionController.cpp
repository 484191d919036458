/*
 * Builds the language buttons and keeps exactly the current language's one lit. A press arrives at
 * RequestLangSwitch, which only selects the locale; the lights follow from the localization
 * service's events through LightSelected. A selection made elsewhere therefore takes the same
 * path.
 */
#include "game/screens/options/LangOptionController.h"

namespace Quorvel {

using Engine::Locale;
using Engine::Localization;
using Engine::Ref;

void LangOptionController::Describe(Engine::Type<LangOptionController>& type) {
    type.Field("_buttonTemplate", &LangOptionController::_buttonTemplate)
        .Field("_locales", &LangOptionController::_locales)
        .Property("CurrentLocale", &LangOptionController::CurrentLocale, &LangOptionController::SetCurrentLocale)
        .Operation("RequestLangSwitch", &LangOptionController::RequestLangSwitch);
}

void LangOptionController::OnCreate() {
    for (const Ref<Locale>& locale : _locales) {
        Engine::SceneObject& copy = Engine::Spawn(*_buttonTemplate, &Owner());
        copy.SetName(locale->Name());
        // Inactive objects are searched too, so the button is found even if the template's copy is
        // switched off.
        const Ref<LangButton> button = copy.FindBelow<LangButton>(Engine::Inactive::Include);
        button->OnPressed.Add(this, &LangOptionController::RequestLangSwitch);
        button->Setup(locale);
        _langButtons.push_back(button);
    }
    // Setup leaves each button dark, so the present selection is lit once by hand before the
    // events take over.
    LightSelected();
    Engine::Service<Localization>().SelectedChanged.Add(this, &LangOptionController::LightSelected);
    Engine::Service<Localization>().Initialized.Add(this, &LangOptionController::LightSelected);
}

Ref<Locale> LangOptionController::CurrentLocale() const {
    return Engine::Service<Localization>().Selected();
}

void LangOptionController::SetCurrentLocale(Ref<Locale> locale) {
    Engine::Service<Localization>().Select(locale);
}

void LangOptionController::RequestLangSwitch(Ref<Locale> locale) {
    // Asking for the language already in use does nothing.
    if (locale != CurrentLocale())
        SetCurrentLocale(locale);
}

void LangOptionController::LightSelected() {
    // With no locale selected yet, the first in the list counts as lit. The test for an empty list
    // keeps front() from being called on it.
    const Ref<Locale> lit = CurrentLocale() || _locales.empty() ? CurrentLocale() : _locales.front();
    for (const Ref<LangButton>& button : _langButtons)
        if (button && button->IsActive() != (button->Locale() == lit))
            button->Toggle();
}

} // namespace Quorvel
