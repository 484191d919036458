#include "game/toolkit/navigation/MenuNavigation.h"

namespace Pravik::UI::Navigation {

void MenuNavigationBase::Describe(Engine::Type<MenuNavigationBase>& type) {
    type.Operation("Open", &MenuNavigationBase::Open)
        .Operation("OpenNoPush", &MenuNavigationBase::OpenNoPush)
        .Operation("OpenWithHistory", &MenuNavigationBase::OpenWithHistory)
        .Operation("Back", &MenuNavigationBase::Back)
        .Operation("ClearHistory", &MenuNavigationBase::ClearHistory)
        .Operation("OpenInGameUI", &MenuNavigationBase::OpenInGameUI)
        .Operation("CloseInGameUI", &MenuNavigationBase::CloseInGameUI);
}

void MenuNavigation::Describe(Engine::Type<MenuNavigation>& type) {
    type.Base<MenuNavigationBase>()
        .Field("backButton", &MenuNavigation::backButton)
        .Field("_inGameUI", &MenuNavigation::_inGameUI)
        .Property("_current", &MenuNavigation::_current);
}

void MenuNavigation::Open(Panel menu) {
    if (menu == _current)
        return;
    OpenNoPush(menu);
    _history.Clear();
    UpdateBackButton();
}

void MenuNavigation::OpenNoPush(Panel menu) {
    if (menu == _current)
        return;
    HideCurrent();
    _current = menu;
    menu->Show();
}

void MenuNavigation::OpenWithHistory(Panel menu) {
    if (menu == _current)
        return;
    HideCurrent();
    if (!_history.HasPast())
        _history.Do(_current);
    _current = menu;
    _history.Do(menu);
    menu->Show();
    UpdateBackButton();
}

void MenuNavigation::Back() {
    HideCurrent();
    _current = _history.Undo();
    if (!_history.HasPast())
        _history.Clear();
    if (_current)
        _current->Show();
    UpdateBackButton();
}

void MenuNavigation::CloseInGameUI() {
    if (_current == _inGameUI)
        _current = nullptr;
    if (_inGameUI)
        _inGameUI->Hide();
}

void MenuNavigation::HideCurrent() {
    if (_current)
        _current->Hide();
}

void MenuNavigation::UpdateBackButton() {
    if (backButton)
        backButton->Owner().SetActive(_current && _history.HasPast());
}

} // namespace Pravik::UI::Navigation
