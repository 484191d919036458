#include "game/toolkit/menus/MenuManager.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Quorvel;
using Testing::Probe;

class MenuTest : public Testing::InterfaceTest {
protected:
    /// Its element waits a fifth of a second, then fades in or out over half a second.
    static std::string Animated(const std::string& name, const std::string& objectKeys = "",
                                const std::string& moreChildren = "") {
        return fmt::format(R"({{"name": "{0}", "id": "{0}", {1} "components": [{{"type": "CanvasGroup"}},
            {{"type": "Menu", "_guid": "{0}", "_onOpened": @+{0}, "_onClosed": @-{0} }}],
            "children": [{{"name": "{0}Element", "components": [{{"type": "AnimationMenuElement", "_animator": "#{0}",
                "_transitionIn": {{"Delay": 0.2, "Animation": "fades.json#in"}},
                "_transitionOut": {{"Delay": 0.2, "Animation": "fades.json#out"}}}}]}} {2}]}})",
                           name, objectKeys, moreChildren);
    }

    void Menus(const std::string& more = "") {
        stage.File("fades.json", R"([
            {"type": "AnimationClip", "id": "in", "curves": [{"field": "CanvasGroup.alpha", "keys": [[0, 0], [0.5, 1]]}]},
            {"type": "AnimationClip", "id": "out", "curves": [{"field": "CanvasGroup.alpha", "keys": [[0, 1], [0.5, 0]]}]}])");
        Show(R"({"name": "Controller", "components": [{"type": "MenuController"}]},)" + Animated("A") + "," +
             Animated("B") + "," + Animated("C") + more);
    }

    /// The events of the change.
    std::string Settle() {
        stage.Run("until MenuController.IsAvailable true");
        return Probe::Take();
    }
    std::string Open(const std::string& name) {
        stage.Get<MenuController>().OpenMenu(stage.Get<Menu>(name));
        return Settle();
    }
    static MenuManager& Manager() { return MenuManager::Instance(); }
};

TEST_F(MenuTest, OneMenuClosesBeforeTheNextOpensAndRequestsMeanwhileAreDropped) {
    Menus();
    EXPECT_EQ(Open("A"), "+A");
    EXPECT_EQ(Open("A"), "");
    EXPECT_EQ(Open("B"), "-A +B");

    Manager().OpenMenu("C");
    stage.Seconds(0.85f); // C is waiting out its delay, in its first pose
    const auto& group = stage.Get<Engine::CanvasGroup>("C");
    EXPECT_TRUE(IsShown("C") && group.alpha == 0 && !group.interactable);
    Manager().GoBack();
    EXPECT_EQ(Open("A"), "-B +C");
    EXPECT_TRUE(group.alpha == 1 && group.interactable && !IsShown("A"));

    for (const char* events : {"-C +B", "-B +A", ""}) {
        Manager().GoBack();
        EXPECT_EQ(Settle(), events);
    }
    Open("B");
    Manager().CloseMenu();
    EXPECT_EQ(Settle(), "-B");
    Manager().GoBack();
    EXPECT_EQ(Settle(), "");
}

TEST_F(MenuTest, AnUnknownOrRepeatedGuidChangesNothing) {
    Menus();
    Open("A");
    Manager().OpenMenu("nobody");
    EXPECT_THAT(stage.TakeWarnings(), testing::HasSubstr("No menu found"));
    EXPECT_EQ(Settle(), "");

    Engine::Destroy(Engine::Spawn(stage.Object("A")));
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("already registered"));
    stage.Frames();
    EXPECT_EQ(Open("B"), "-A +B");
    EXPECT_EQ(Open("A"), "-B +A");

    // Going back to a menu that is gone by now leaves the history as it was.
    EXPECT_EQ(Open("C"), "-A +C");
    Engine::Destroy(stage.Object("A"));
    stage.Frames();
    Manager().GoBack();
    EXPECT_THAT(stage.TakeWarnings(), testing::HasSubstr("No menu found"));
    EXPECT_EQ(Settle(), "");
    Manager().GoBack();
    EXPECT_THAT(stage.TakeWarnings(), testing::HasSubstr("No menu found"));
    EXPECT_TRUE(IsShown("C"));
}

TEST_F(MenuTest, TheManagerNeverStaysBusy) {
    Menus("," + Animated("Late", R"("active": false,)"));
    EXPECT_EQ(Open("Late"), "+Late");
    EXPECT_TRUE(IsShown("Late"));

    Manager().OpenMenu("A");
    Engine::Destroy(stage.Object("Late"));
    EXPECT_EQ(Settle(), "");

    Manager().OpenMenu("A");
    stage.Object("A").SetActive(false);
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(Open("A"), "+A");

    stage.Get<MenuElement>("BElement").SetEnabled(false);
    Manager().OpenMenu("B");
    stage.Get<MenuElement>("AElement").SetEnabled(false); // in mid-transition
    EXPECT_EQ(Settle(), "+B -A");                         // with nothing to wait for, B opens inside A's code event
}

TEST_F(MenuTest, SubmenusOpenAgainWithTheirParent) {
    Menus("," +
          Animated("Outer", "", R"(, {"name": "Inner", "components": [{"type": "CanvasGroup"}, {"type": "Menu"}]})"));
    Open("Outer");
    Manager().CloseMenu();
    EXPECT_FALSE(IsShown("Inner"));
    Settle();
    Open("Outer");
    EXPECT_TRUE(IsShown("Inner") && stage.Get<Engine::CanvasGroup>("Inner").interactable);
}

} // namespace
