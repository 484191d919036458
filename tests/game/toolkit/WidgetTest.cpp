#include "engine/ui/Image.h"
#include "engine/ui/controls/Selection.h"
#include "support/InterfaceTest.h"

namespace {

using testing::ElementsAre;
using Testing::Probe;
using WidgetTest = Testing::InterfaceTest;

TEST_F(WidgetTest, SwitchesRaiseTheEventOfTheirNewState) {
    Show(R"({"template": "templates/ui/Switch.json", "name": "Lever",
             "overrides": {"SpriteToggler": {"_onToggleOn": @on, "_onToggleOff": @off}},
             "components": [{"type": "Toggler", "_onToggleOff": @low}]})");
    const auto& sprite = stage.Get<Engine::Image>("Lever").sprite;
    const auto off = sprite;
    stage.Run("tap Lever\ntap Lever\ntap Lever");
    EXPECT_NE(sprite, off);
    stage.Run("call Lever:SpriteToggler.Setup\ncall Lever:Toggler.State false");
    EXPECT_EQ(sprite, off);
    EXPECT_EQ(Probe::Take(), "on off on low");
}

TEST_F(WidgetTest, AnExclusiveTogglerShowsOneMember) {
    Show(R"({"name": "A", "id": "a", "components": [{"type": "Image"}]},
            {"name": "B", "id": "b", "components": [{"type": "Image", "color": [1, 1, 1, 0.5]}]},
            {"name": "Other", "id": "other", "components": [{"type": "Image"},
                {"type": "ImageAlphaToggle", "objects": ["#a", "#b"], "onToggle": @toggled},
                {"type": "Button", "onClick": [{"target": "#other", "call": "ImageAlphaToggle.ToggleTo", "with": "#other"}]}]})");
    const auto after = [&](const std::string& call) {
        stage.Run("call Other:" + call);
        return fmt::format("{} {} {}", stage.Get<Engine::Image>("A").color.a, stage.Get<Engine::Image>("B").color.a,
                           Probe::Take());
    };
    EXPECT_EQ(after("ImageAlphaToggle.ToggleTo 2"), "1 0.5 ");
    EXPECT_EQ(after("ImageAlphaToggle.InverseAll"), "0 0 ");
    EXPECT_EQ(after("ImageAlphaToggle.ToggleTo 1"), "0 1 toggled");
    EXPECT_EQ(after("Button.Click"), "0 0 ");
}

TEST_F(WidgetTest, AGaugeFillsBetweenItsLimits) {
    Show(R"({"name": "Gauge", "id": "gauge", "components": [{"type": "Image"},
        {"type": "UIGauge", "_image": "#gauge", "_minimum": 0.25, "_maximum": 0.75, "_value": 0.5}]})");
    stage.Run("expect Gauge:Image.fillAmount 0.5\ncall Gauge:UIGauge.Value 1.5\n"
              "expect Gauge:UIGauge.Value 1\nexpect Gauge:Image.fillAmount 0.75");
}

TEST_F(WidgetTest, ASlideAreaMakesRoomForItsHandleAndAFollowerTracksTheWorld) {
    Show(R"({"name": "Handle", "id": "handle", "components": [{"type": "RectTransform", "size": [60, 60]},
                {"type": "FollowingUI", "_canvas": "#canvas", "_followedObject": "#camera", "_offset": [2, 1]}]},
            {"name": "Area", "id": "area", "components": [{"type": "Image"}, {"type": "ModulableSlideArea"}, {"type": "Button",
                "onClick": [{"target": "#area", "call": "ModulableSlideArea.AdjustArea", "with": "#handle"}]}]})");
    stage.Run("tap Area");
    EXPECT_THAT(Box("Area"), ElementsAre(30, 0, 1220, 720));
    EXPECT_THAT(Box("Canvas/Handle"), ElementsAre(810, 230, 60, 60));
}

TEST_F(WidgetTest, AnyKeyIsAnythingButTheMouseMoving) {
    Show(R"({"name": "Waiting", "components": [{"type": "PressAnyKey", "_onKeyPressed": @key}]})");
    stage.Run("move 100 100\nmove 200 200");
    EXPECT_EQ(Probe::Take(), "");
    stage.Run("press");
    EXPECT_THAT(Probe::Take(), testing::StartsWith("key"));
}

TEST_F(WidgetTest, TheFirstChildIsSelectedUnderTheGamepadOnly) {
    Show(R"({"template": "templates/ui/Button.json", "name": "Earlier"},
            {"name": "Row", "components": [{"type": "UIFirstChildSelector"}],
             "children": [{"template": "templates/ui/Button.json", "name": "First"}]})");
    stage.Run(
        "expect First:Button.isSelected false\npad buttonNorth 1\nexpect First:Button.isSelected true\nseconds 0.3");
    stage.Object("First").SetActive(false);
    EXPECT_EQ(Engine::Service<Engine::Selection>().Current(), nullptr);
    EXPECT_EQ(stage.Object("First").GetTransform().LocalScale().x, 1);
}

TEST_F(WidgetTest, ARectangleCopiesAnothersPlaceAndAPromptShowsOnlyUnderTheGamepad) {
    Show(R"({"name": "Model", "id": "model", "position": [100, 50],
             "components": [{"type": "RectTransform", "size": [40, 20], "pivot": [0, 1]}]},
            {"name": "Copy", "id": "copy", "components": [{"type": "RectTransform", "size": [40, 20]},
                {"type": "RectTransformManipulator"}, {"type": "GamepadInputDisplay", "_inputImage": "#prompt"}],
             "children": [{"name": "Glyph", "id": "prompt", "components": [{"type": "Image"}]}]})");
    stage.Run(R"(call RectTransformManipulator.SetPivot "scenes/Test.json#model"
                 call RectTransformManipulator.SetPosition "scenes/Test.json#model")");
    EXPECT_EQ(Box("Copy"), Box("Model"));
    EXPECT_FALSE(IsShown("Glyph"));
    Pad("buttonSouth");
    EXPECT_TRUE(IsShown("Glyph"));
    stage.Run("tap 5 5");
    EXPECT_FALSE(IsShown("Glyph"));
}

} // namespace
