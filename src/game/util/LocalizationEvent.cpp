/*
 * Forwards the localization service's change signal to an event set in the editor, subscribing on
 * enable and unsubscribing on disable.
 */
#include "game/util/LocalizationEvent.h"

namespace Quorvel {

void LocalizationEvent::Describe(Engine::Type<LocalizationEvent>& type) {
    type.Field("_onLocaleChange", &LocalizationEvent::_onLocaleChange);
}

void LocalizationEvent::OnEnable() {
    Engine::Service<Engine::Localization>().SelectedChanged.Add(
        this, [this](Engine::Ref<Engine::Locale> locale) { _onLocaleChange.Raise(locale); });
}

void LocalizationEvent::OnDisable() {
    // Matches the owner passed to Add.
    Engine::Service<Engine::Localization>().SelectedChanged.RemoveAll(this);
}

} // namespace Quorvel
