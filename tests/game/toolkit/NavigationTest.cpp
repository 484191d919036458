#include "game/toolkit/navigation/MenuNavigation.h"
#include "game/toolkit/navigation/PanelRibbon.h"
#include "game/toolkit/navigation/Popup.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Pravik::UI;
using Testing::Probe;
using NavigationTest = Testing::InterfaceTest;

TEST_F(NavigationTest, TheBackButtonShowsOnlyWhileThereIsAWayBack) {
    Show(R"({"name": "Return", "id": "return", "active": false, "components": [{"type": "Button"}]},
        {"name": "Navigator", "components": [{"type": "MenuNavigation", "backButton": "#return", "_inGameUI": "#a"}]},
        {"name": "A", "id": "a", "components": [{"type": "ShowHideHandler", "visible": true, "onShow": @+a, "onHide": @-a}]},
        {"name": "B", "id": "b", "active": false, "components": [{"type": "ShowHideHandler", "onHide": @-b,
            "onShow": [{"target": "#b", "call": "SceneObject.SetActive", "with": true}]}]},
        {"name": "C", "components": [{"type": "ShowHideHandler", "onShow": @+c, "onHide": @-c}]})");
    auto& navigator = stage.Get<Navigation::MenuNavigation>("Navigator");
    const auto panel = [&](const char* name) { return &stage.Get<Quorvel::ShowHideHandler>(name); };
    const auto outcome = [&] { return Probe::Take() + (IsShown("Return") ? " <" : ""); };
    EXPECT_EQ(outcome(), "+a");

    navigator.OpenWithHistory(panel("B"));
    navigator.OpenWithHistory(panel("C"));
    stage.Frames(); // B starts only now, and must not open itself
    navigator.Open(panel("C"));
    EXPECT_EQ(outcome(), "-a -b +c <");
    navigator.Back();
    EXPECT_EQ(outcome(), "-c <");
    navigator.Back();
    EXPECT_EQ(outcome(), "-b +a");

    navigator.CloseInGameUI();
    navigator.OpenWithHistory(panel("C"));
    EXPECT_EQ(outcome(), "-a +c");
    navigator.Back();
    navigator.Back();
    EXPECT_EQ(outcome(), "-c");
}

TEST_F(NavigationTest, PagesStopAtTheirEndsOrGoRound) {
    Show(R"({"name": "P0", "id": "0"}, {"name": "P1", "id": "1"}, {"name": "P2", "id": "2"},
        {"name": "Left", "id": "left"}, {"name": "Right", "id": "right"},
        {"name": "Book", "id": "book", "components": [
            {"type": "PageNavigation", "pages": ["#0", "#1", "#2"], "peviousButton": "#left", "nextButton": "#right",
             "OnPageChanged": @turn, "OnOpen": @open},
            {"type": "AutoPageOpener", "_tracker": {"type": "SceneTracker"}, "_pageNavigation": "#book", "_defaultPage": 1}]})");
    const auto after = [&](const std::string& call) {
        stage.Run("call Book:" + call);
        std::string shown;
        for (const char* name : {"Left", "P0", "P1", "P2", "Right"})
            shown += IsShown(name) ? std::string(name) + " " : "";
        return shown + Probe::Take();
    };
    EXPECT_EQ(after("PageNavigation.Previous"), "P0 Right turn open");
    EXPECT_EQ(after("PageNavigation.Move 7"), "Left P2 turn");
    EXPECT_EQ(after("PageNavigation.loop true"), "Left P2 ");
    EXPECT_EQ(after("PageNavigation.Next"), "Left P0 turn");
    EXPECT_EQ(after("PageNavigation.Previous"), "Left P2 turn");
    EXPECT_EQ(after("AutoPageOpener.OpenCurrentScenePage"), "Left P1 turn");
}

TEST_F(NavigationTest, APopupFollowsTheLanguageAndKeepsTheCallbacksItIsNotGiven) {
    Show(R"({"template": "templates/ui/Popup.json", "name": "Ask", "overrides": {"PopupUi": {"onYes": @event,
        "defaultMessage": "plain", "localizedMessage": {"type": "PopupMessage", "message": "pause.resume"}}}})");
    auto& popup = stage.Get<Popup::PopupUi>("Ask");
    const std::string& text = stage.Get<Engine::Label>("Ask/View/Frame/Message").Text();
    auto& languages = Engine::Service<Engine::Localization>();
    EXPECT_EQ(text, "Play");
    languages.Select(languages.FindLocale("fr"));
    EXPECT_EQ(text, "Jouer");
    popup.SetMessage(nullptr);
    languages.Select(languages.FindLocale("en"));
    EXPECT_EQ(text, "plain");

    popup.SetMessage("", "first", [&] { stage.Get<Probe>().Note("callback"); });
    popup.SetMessage("", "second");
    popup.Yes();
    EXPECT_EQ(Probe::Take(), "callback event");
}

TEST_F(NavigationTest, OnlyTheFrontPanelsRibbonShows) {
    Show(R"({"template": "templates/ui/Panel.json", "name": "Below", "overrides": {"view": {"children": [
        {"template": "templates/ui/Popup.json", "name": "Above"}]}}},
        {"template": "templates/ui/Popup.json", "name": "Beside"})");
    const auto shown = [&](const std::string& calls) {
        stage.Run(calls);
        std::string names;
        for (const std::string panel : {"Below", "Above", "Beside"})
            if (stage.Get<Quorvel::PanelRibbon>(panel + "/View/Frame/Ribbon").IsShown())
                names += panel + " ";
        return names;
    };
    EXPECT_EQ(shown("call Below:ShowHideHandler.Show"), "Below ");
    EXPECT_EQ(shown("call Above:PopupUi.Show true"), "Above ");
    EXPECT_EQ(shown("call Beside:PopupUi.Show true"), "Beside ");
    EXPECT_EQ(shown("call Beside:PopupUi.Show false"), "Above ");
    EXPECT_EQ(shown("call Above:PopupUi.Show false"), "Below ");
    EXPECT_EQ(shown("call Below:ShowHideHandler.Hide\ncall Beside:PopupUi.Show true"), "Beside ");
}

TEST_F(NavigationTest, LeavingFromThePauseMenuEndsPlayAndLetsTimeRunAgain) {
    stage.File("scenes/Menus.json", R"({"objects": []})");
    Show(R"({"template": "templates/ui/ShowHud.json"})");
    stage.Run(R"(
        call GameManager.EnterGame
        tap PauseButton
        tap Frame/Leave
        tap Leaving/View/Frame/Yes
        until SceneManager.ActiveScene "scenes/Menus.json"
        until SceneManager.IsLoading false
        expect GameManager.IsInPlay false
        expect Blackboard.GameplayPaused false)");
    EXPECT_FALSE(IsShown("PauseButton"));
}

} // namespace
