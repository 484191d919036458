#include "game/toolkit/menus/MenuManager.h"

namespace Quorvel {

namespace {
constexpr const char* NoMenuFound = "No menu found: you atempted to open a menu but it is not registered";
}

void MenuManager::Register(Menu& menu) {
    if (!_menus.emplace(menu.Guid(), menu).second)
        throw Engine::Error("A menu with the GUID {} is already registered", menu.Guid());
}

void MenuManager::Unregister(const Menu& menu) {
    if (const auto found = _menus.find(menu.Guid()); found != _menus.end() && found->second.Get() == &menu)
        _menus.erase(found);
}

void MenuManager::OpenMenu(const std::string& guid) {
    if (!IsAvailable())
        return;
    const auto found = _menus.find(guid);
    if (found == _menus.end())
        return Engine::Log::Warning(NoMenuFound);
    if (_awaited) // its change was cut short, so it is not open
        _currentMenu = nullptr;
    if (found->second == _currentMenu)
        return;

    _nextMenu = found->second;
    if (_currentMenu)
        Change(*std::exchange(_currentMenu, nullptr), false);
    else
        OpenNextMenu();
}

void MenuManager::OpenNextMenu() {
    StopWaiting();
    if (!_nextMenu)
        return;
    _currentMenu = std::exchange(_nextMenu, nullptr);
    _history.Do(_currentMenu->Guid());
    Change(*_currentMenu, true);
}

void MenuManager::CloseMenu() {
    if (!_currentMenu || !IsAvailable())
        return;
    _nextMenu = nullptr;
    _history.Clear();
    Change(*std::exchange(_currentMenu, nullptr), false);
}

void MenuManager::GoBack() {
    if (!IsAvailable() || !_history.HasPast())
        return;
    // A menu destroyed since it was left is no way back, and the history stays as it is.
    if (!_menus.contains(*_history.Previous()))
        return Engine::Log::Warning(NoMenuFound);
    OpenMenu(*_history.Undo());
}

void MenuManager::Change(Menu& menu, bool open) {
    StopWaiting();
    _awaited = menu;
    _awaitsOpening = open;
    _wait = (open ? menu.Opened : menu.Closed).Add(nullptr, [this] { OpenNextMenu(); });
    open ? menu.Open() : menu.Close();
}

void MenuManager::StopWaiting() {
    if (Menu* menu = std::exchange(_awaited, nullptr).Get())
        (_awaitsOpening ? menu->Opened : menu->Closed).Remove(_wait);
}

void MenuController::Describe(Engine::Type<MenuController>& type) {
    type.Operation("OpenMenu", &MenuController::OpenMenu)
        .Operation("CloseMenu", &MenuController::CloseMenu)
        .Operation("NavigateBack", &MenuController::NavigateBack)
        .Property("IsAvailable", [](MenuController&) { return MenuManager::Instance().IsAvailable(); });
}

void MenuController::OpenMenu(Engine::Ref<Menu> menu) {
    if (!MenuManager::Instance().IsAvailable()) // a dropped request must not leave the menu showing
        return;
    menu->Owner().SetActive(true); // one that was never active has yet to register
    MenuManager::Instance().OpenMenu(menu->Guid());
}

} // namespace Quorvel
