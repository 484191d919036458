#pragma once

#include "engine/ui/RectTransform.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace Testing {

/// The bundled content, with a scene of one overlay canvas whose units are the screen's 1280 × 720 pixels.
class InterfaceTest : public ::testing::Test {
protected:
    InterfaceTest() { stage.Add<Probe>(); }
    void TearDown() override { EXPECT_EQ(stage.TakeErrors(), ""); }

    /// `children` are the canvas's, without their brackets. `@name` stands for an event that notes that name.
    void Build(std::string children);
    void Show(const std::string& children) {
        Build(children);
        stage.Frames(4); // the languages have loaded
    }

    /// Rounded, in pixels from the top left: x, y, width and height.
    std::array<int, 4> Box(std::string_view object);
    bool IsShown(std::string_view object) { return stage.Object(object).IsActiveInHierarchy(); }
    void Pad(const std::string& button) { stage.Run("pad " + button + " 1\npad " + button + " 0"); }

    Stage stage{Stage::Bundled};
};

} // namespace Testing
