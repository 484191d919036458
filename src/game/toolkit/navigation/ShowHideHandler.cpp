#include "game/toolkit/navigation/ShowHideHandler.h"

#include "engine/scene/Scenes.h"
#include "game/toolkit/navigation/MenuNavigation.h"

namespace Quorvel {

void ShowHideHandler::Describe(Engine::Type<ShowHideHandler>& type) {
    type.Field("visible", &ShowHideHandler::visible)
        .Field("onShow", &ShowHideHandler::onShow)
        .Field("onHide", &ShowHideHandler::onHide)
        .Operation("Show", &ShowHideHandler::Show)
        .Operation("Hide", &ShowHideHandler::Hide)
        .Operation("Toggle", &ShowHideHandler::Toggle);
}

void ShowHideHandler::OnStart() {
    if (!visible || _wasShown)
        return;
    if (auto* navigator = Engine::FindFirst<Pravik::UI::Navigation::MenuNavigationBase>())
        navigator->Open(this);
}

void ShowHideHandler::Show() {
    onShow.Raise();
    visible = _wasShown = true;
}

void ShowHideHandler::Hide() {
    onHide.Raise();
    visible = false;
}

void ShowHideHandler::Toggle(bool visibility) {
    if (visibility != visible)
        visibility ? Show() : Hide();
}

} // namespace Quorvel
