#include "game/toolkit/navigation/HUDToggler.h"

#include "game/GameManager.h"
#include "game/toolkit/navigation/MenuNavigation.h"

namespace Quorvel {

void HUDToggler::Describe(Engine::Type<HUDToggler>& type) {
    type.Operation("Show", &HUDToggler::Show).Operation("Hide", &HUDToggler::Hide);
}

void HUDToggler::Show() {
    GameManager::Instance()->Navigation()->OpenInGameUI();
}

void HUDToggler::Hide() {
    GameManager::Instance()->Navigation()->CloseInGameUI();
}

} // namespace Quorvel
