/*
 * Raises OnControlEnabled at start if localization is already done. Otherwise it waits for the
 * Initialized event through a handler that runs once, and raises it then only if localization
 * reports that it is ready.
 */
#include "game/screens/profiles/TitleScreen.h"

#include "engine/locale/Localization.h"

namespace Quorvel {

void TitleScreen::Describe(Engine::Type<TitleScreen>& type) {
    type.Field("OnControlEnabled", &TitleScreen::OnControlEnabled)
        .Operation("EnablePlayerControl", &TitleScreen::EnablePlayerControl);
}

void TitleScreen::OnStart() {
    auto& localization = Engine::Service<Engine::Localization>();
    if (localization.IsDone())
        return EnablePlayerControl();
    localization.Initialized.AddOnce(this, [this, &localization] {
        if (localization.IsReady())
            EnablePlayerControl();
    });
}

} // namespace Quorvel
