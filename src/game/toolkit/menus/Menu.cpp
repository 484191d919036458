/*
 * Opens and closes a menu together with its elements and submenus. `Open` and `Close` set the
 * direction and start a wait, the elements strike themselves off `_unready` as they report, and
 * `Complete` then sets the canvas group, deactivates a closed menu and raises the events. A call
 * in the other direction drops the current wait and begins anew.
 */
#include "game/toolkit/menus/Menu.h"

#include "engine/host/Host.h"
#include "game/toolkit/menus/MenuManager.h"

#include <algorithm>

namespace Quorvel {

namespace {

/// Counts a call for as long as it is on the stack.
struct InCall {
    explicit InCall(int& counter) : depth(++counter) {}
    InCall(const InCall&) = delete;
    ~InCall() { --depth; }

    int& depth;
};

// An element that is gone or not running may never raise `GetReady`, so nobody should wait for it.
bool Reports(const Engine::Ref<MenuElement>& element) {
    return element && element->IsRunning();
}

} // namespace

void Menu::Describe(Engine::Type<Menu>& type) {
    type.Field("_guid", &Menu::_guid)
        .Field("_canvasGroup", &Menu::_canvasGroup)
        .Field("_displayOnAwake", &Menu::_displayOnAwake)
        .Field("_onOpened", &Menu::_onOpened)
        .Field("_onClosed", &Menu::_onClosed)
        .Property("Guid", &Menu::Guid)
        .Property("IsSubmenu", &Menu::IsSubmenu)
        .Operation("Open", &Menu::Open)
        .Operation("Close", &Menu::Close);
}

// `SetResponsive` uses the group without a check and relies on this one.
void Menu::OnValidate() {
    if (!_canvasGroup)
        _canvasGroup = Owner().Find<Engine::CanvasGroup>();
    if (!_canvasGroup)
        throw Engine::Error("a menu needs a CanvasGroup");
}

void Menu::OnCreate() {
    if (_guid.empty()) // not on loading, or the copies of a template would share one
        _guid = Engine::NewGuid();
    CollectParts();
    if (!IsSubmenu)
        SetResponsive(false);
    MenuManager::Instance().Register(*this);
}

// Walks the children breadth first. An inactive child is passed over with all below it, and a
// submenu ends its branch, since it collects its own elements. The queue grows during the walk, so
// it is read by index; references into it would not survive a reallocation.
void Menu::CollectParts() {
    std::vector<Engine::SceneObject*> queue{&Owner()};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (std::size_t i = 0; i < queue[next]->ChildCount(); ++i) {
            Engine::SceneObject& child = queue[next]->Child(i);
            if (!child.IsActiveInHierarchy())
                continue;
            if (Menu* submenu = child.Find<Menu>()) {
                submenu->IsSubmenu = true;
                _submenus.emplace_back(submenu);
                continue;
            }
            queue.push_back(&child);
            if (MenuElement* element = child.Find<MenuElement>()) {
                _elements.emplace_back(element);
                element->GetReady.Add(this, [this, ready = _elements.back()] { std::erase(_unready, ready); });
            }
        }
    }
}

// A submenu is left to its parent. `_isOpening` spares a menu that was opened before its start,
// which would otherwise be deactivated here.
void Menu::OnStart() {
    if (IsSubmenu)
        return;
    if (_displayOnAwake)
        MenuManager::Instance().OpenMenu(_guid);
    else if (!_isOpening)
        Owner().SetActive(false);
}

void Menu::OnDestroy() {
    MenuManager::Instance().Unregister(*this);
}

void Menu::Open() {
    // Ignores a repeated call while the opening is still under way; once that is complete, another
    // call runs through it again.
    if (_isOpening && _routine)
        return;
    const InCall call(_callDepth);
    Owner().SetActive(true);
    _isOpening = true;
    _closedByParent = false;
    // The wait has to begin before `Display`, because an element may report from inside that call
    // and must already be in `_unready` to be struck off.
    BeginWait();
    for (const auto& element : _elements)
        if (element)
            element->Display();
    // A submenu that closed with its parent has deactivated itself and is no longer running. The
    // flag tells it from one that was closed on its own, which stays closed.
    for (const auto& submenu : _submenus)
        if (submenu && (submenu->IsRunning() || (submenu->_closedByParent && submenu->IsEnabled())))
            submenu->Open();
}

void Menu::Close() {
    if (!_isOpening && _routine)
        return;
    const InCall call(_callDepth);
    _isOpening = false;
    BeginWait();
    for (const auto& element : _elements)
        if (element)
            element->Hide();
    for (const auto& submenu : _submenus) {
        if (submenu && submenu->IsRunning()) {
            submenu->_closedByParent = true;
            submenu->Close();
        }
    }
}

void Menu::BeginWait() {
    // The handle is cleared as well as stopped, as a null `_routine` is what tells `Open` and
    // `Close` that no wait is under way.
    StopRoutine(std::exchange(_routine, nullptr));
    _unready.clear();
    std::ranges::copy_if(_elements, std::back_inserter(_unready), Reports);
    if (_unready.empty())
        Complete();
    else
        _routine = StartRoutine(WaitForElements());
}

// Waits at least one frame, so with elements to wait for, completion falls outside the call that
// began the wait. Asking `Reports` again each frame drops elements that were disabled midway.
Engine::Routine Menu::WaitForElements() {
    do
        co_await Engine::NextFrame();
    while (std::ranges::any_of(_unready, Reports));
    // Cleared before the events, so a handler that calls `Open` or `Close` is not turned away, and
    // does not stop the routine that it is called from.
    _routine = nullptr;
    Complete();
}

void Menu::Complete() {
    const InCall call(_callDepth);
    // Kept in a local, since deactivation or a handler of the first event may turn `_isOpening`
    // around, and both events must tell of the same direction.
    const bool opened = _isOpening;
    SetResponsive(opened);
    if (!opened)
        Owner().SetActive(false);
    (opened ? Opened : Closed).Raise();
    (opened ? _onOpened : _onClosed).Raise();
}

void Menu::SetResponsive(bool responsive) {
    _canvasGroup->blocksPointer = _canvasGroup->interactable = responsive;
}

} // namespace Quorvel
