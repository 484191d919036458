#pragma once

#include "engine/ui/CanvasGroup.h"
#include "game/toolkit/menus/MenuElement.h"

namespace Quorvel {

/// A panel that counts as opened or closed once the elements below it have played their transitions.
/// The menus nested in it open and close with it. It needs a canvas group.
class Menu final : public Engine::Component {
public:
    static void Describe(Engine::Type<Menu>& type);

    const std::string& Guid() const { return _guid; }

    // Either takes over from the other when that is under way.
    void Open();
    void Close();

    /// From a request until its event has been raised, or until the menu is deactivated from outside.
    bool IsChanging() const { return _callDepth > 0 || _routine; }

    bool IsSubmenu = false;
    Engine::Event<> Opened, Closed;

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void CollectParts();
    void BeginWait();
    Engine::Routine WaitForElements();
    void Complete();
    void SetResponsive(bool responsive);

    std::string _guid;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _displayOnAwake = false;
    Engine::EditorEvent<> _onOpened, _onClosed;

    std::vector<Engine::Ref<MenuElement>> _elements, _unready;
    std::vector<Engine::Ref<Menu>> _submenus;
    Engine::RoutineHandle _routine;
    bool _isOpening = false;
    bool _closedByParent = false;
    int _callDepth = 0;
};

} // namespace Quorvel
