#include "game/toolkit/navigation/PageNavigation.h"

#include "game/core/SceneTracker.h"

#include <algorithm>

namespace Pravik::UI::Navigation {

void PageNavigation::Describe(Engine::Type<PageNavigation>& type) {
    type.Field("pages", &PageNavigation::pages)
        .Field("peviousButton", &PageNavigation::peviousButton)
        .Field("nextButton", &PageNavigation::nextButton)
        .Field("loop", &PageNavigation::loop)
        .Field("OnPageChanged", &PageNavigation::OnPageChanged)
        .Field("OnOpen", &PageNavigation::OnOpen)
        .Property("_currentPage", &PageNavigation::_currentPage)
        .Operation("Move", &PageNavigation::Move)
        .Operation("Next", &PageNavigation::Next)
        .Operation("Previous", &PageNavigation::Previous)
        .Operation("GoTo", &PageNavigation::GoTo);
}

void PageNavigation::OnEnable() {
    for (const auto& page : pages)
        page->SetActive(false);
    if (!pages.empty())
        ShowPage(_currentPage);
    OnOpen.Raise();
}

void PageNavigation::Move(int offset) {
    const std::int64_t count = std::ssize(pages), target = std::int64_t{_currentPage} + offset;
    if (count > 0)
        GoTo(
            static_cast<int>(loop ? (target % count + count) % count : std::clamp<std::int64_t>(target, 0, count - 1)));
}

void PageNavigation::GoTo(int nextPage) {
    if (nextPage != _currentPage)
        ShowPage(nextPage);
}

void PageNavigation::ShowPage(int index) {
    if (index < 0 || index >= std::ssize(pages))
        throw Engine::Error("{} has no page {}", Name(), index);
    pages.at(_currentPage)->SetActive(false);
    _currentPage = index;
    pages[index]->SetActive(true);
    if (!loop && peviousButton)
        peviousButton->SetActive(index > 0);
    if (!loop && nextButton)
        nextButton->SetActive(index + 1 < std::ssize(pages));
    OnPageChanged.Raise();
}

void AutoPageOpener::Describe(Engine::Type<AutoPageOpener>& type) {
    type.Field("_tracker", &AutoPageOpener::_tracker)
        .Field("_pageNavigation", &AutoPageOpener::_pageNavigation)
        .Field("_defaultPage", &AutoPageOpener::_defaultPage)
        .Operation("OpenCurrentScenePage", &AutoPageOpener::OpenCurrentScenePage);
}

void AutoPageOpener::OpenCurrentScenePage() {
    _tracker->FetchActieveScene();
    const int index = _tracker->ActiveSceneIndex();
    _pageNavigation->GoTo(index < 0 ? _defaultPage : index);
}

} // namespace Pravik::UI::Navigation
