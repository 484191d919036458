#pragma once

#include "engine/scene/SceneObject.h"

namespace Quorvel {
class SceneTracker;
}

namespace Pravik::UI::Navigation {

/// Shows one page at a time, with buttons to the previous and the next.
class PageNavigation final : public Engine::Component {
public:
    static void Describe(Engine::Type<PageNavigation>& type);

    /// Stops at the ends, or with `loop` goes round.
    void Move(int offset);
    void Next() { Move(1); }
    void Previous() { Move(-1); }
    /// Throws, and keeps the present page, when there is no such page.
    void GoTo(int nextPage);

private:
    void OnEnable() override;
    void ShowPage(int index);

    std::vector<Engine::Ref<Engine::SceneObject>> pages;
    Engine::Ref<Engine::SceneObject> peviousButton, nextButton;
    bool loop = false;
    Engine::EditorEvent<> OnPageChanged, OnOpen;
    int _currentPage = 0;
};

/// Turns a paged panel to the page of the active scene.
class AutoPageOpener final : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoPageOpener>& type);

    void OpenCurrentScenePage();

private:
    Engine::Ref<Quorvel::SceneTracker> _tracker;
    Engine::Ref<PageNavigation> _pageNavigation;
    int _defaultPage = 0; // for a scene that the tracker does not list
};

} // namespace Pravik::UI::Navigation
