#pragma once

#include "engine/ui/controls/Button.h"
#include "game/toolkit/navigation/ShowHideHandler.h"
#include "game/util/History.h"

namespace Pravik::UI::Navigation {

/// Keeps one panel current. Opening the current one does nothing.
class MenuNavigationBase : public Engine::Component {
public:
    using Panel = Engine::Ref<Quorvel::ShowHideHandler>;

    static void Describe(Engine::Type<MenuNavigationBase>& type);

    /// Forgets the history.
    virtual void Open(Panel menu) = 0;
    /// Leaves the history and the back button alone.
    virtual void OpenNoPush(Panel menu) = 0;
    /// As a sub-screen, from which `Back` returns.
    virtual void OpenWithHistory(Panel menu) = 0;
    /// With nowhere to go back to, no panel is left open.
    virtual void Back() = 0;
    virtual void ClearHistory() = 0;
    virtual void OpenInGameUI() = 0;
    virtual void CloseInGameUI() = 0;
};

class MenuNavigation final : public MenuNavigationBase {
public:
    static void Describe(Engine::Type<MenuNavigation>& type);

    void Open(Panel menu) override;
    void OpenNoPush(Panel menu) override;
    void OpenWithHistory(Panel menu) override;
    void Back() override;
    void ClearHistory() override { _history.Clear(); }
    void OpenInGameUI() override { Open(_inGameUI); }
    void CloseInGameUI() override;

private:
    void HideCurrent();
    void UpdateBackButton();

    Engine::Ref<Engine::Button> backButton; // shown only while there is somewhere to go back to
    Panel _inGameUI;
    Quorvel::History<Panel> _history{true};
    Panel _current;
};

} // namespace Pravik::UI::Navigation
