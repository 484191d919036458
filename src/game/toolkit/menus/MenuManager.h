#pragma once

#include "game/toolkit/menus/Menu.h"
#include "game/util/History.h"

namespace Quorvel {

/// Keeps one `Menu` open at a time, across scenes, with a back history. Requests made during a change are dropped.
class MenuManager {
public:
    static MenuManager& Instance() { return Engine::Service<MenuManager>(); }

    /// False while it waits on a menu, which it does only for as long as that menu lives and is changing.
    bool IsAvailable() const { return !_awaited || !_awaited->IsChanging(); }

    /// Closes the current menu, then opens that one. An unknown GUID warns and changes nothing.
    void OpenMenu(const std::string& guid);
    /// Also forgets the history.
    void CloseMenu();
    void GoBack();
    void OpenNextMenu();

    /// Throws when the GUID is taken.
    void Register(Menu& menu);
    void Unregister(const Menu& menu);

private:
    /// Opens or closes the menu, and goes on to the pending one, if any, when it is done.
    void Change(Menu& menu, bool open);
    void StopWaiting();

    std::map<std::string, Engine::Ref<Menu>> _menus;
    History<std::optional<std::string>> _history{false}; // of GUIDs, which outlive their menus
    Engine::Ref<Menu> _currentMenu, _nextMenu;

    Engine::Ref<Menu> _awaited;
    bool _awaitsOpening = false;
    Engine::HandlerId _wait = Engine::HandlerId::None;
};

/// What buttons call.
class MenuController final : public Engine::Component {
public:
    static void Describe(Engine::Type<MenuController>& type);

    void OpenMenu(Engine::Ref<Menu> menu);
    void CloseMenu() { MenuManager::Instance().CloseMenu(); }
    void NavigateBack() { MenuManager::Instance().GoBack(); }
};

} // namespace Quorvel
