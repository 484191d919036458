/*
 * Drives scripted pointer, key and pad input through a stage and checks the input scheme, the
 * binder and the hover cursor. One fixture builds a small scene whose Toy object carries all three
 * listeners. Two of the tests read back what the probe noted, while the cursor test reads the
 * host's cursor.
 */
#include "game/core/input/EventSystemSetup.h"
#include "game/core/input/InputManager.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Quorvel;
using Testing::Probe;
using Testing::Stage;

namespace {

class Controls : public testing::Test {
protected:
    Controls() {
        stage.Add<Probe>().Start(R"([
          {"name": "Camera", "components": [{"type": "Camera"}]},
          {"name": "Input", "components": [{"type": "PlayerInput", "actions": "input/InputSheet.json"}, {"type": "InputManager"}]},
          {"name": "Toy", "id": "toy", "components": [{"type": "Probe"}, {"type": "BoxCollider"},
            {"type": "CursorIconHandler", "_hoverCursor": {"type": "Texture", "size": [32, 32]}, "_hotspot": [-5, 999]},
            {"type": "InputBinder", "_scheme": "Gamepad", "_input": "input/InputSheet.json#Start",
             "_binding": [{"target": "#toy", "call": "Probe.Note", "with": "start"}]}]}])");
    }

    // Taking the notes after the run lets each expectation see only what its own lines caused.
    std::string After(const char* lines) {
        stage.Run(lines);
        return Probe::Take();
    }

    Stage stage{Stage::Bundled};
};

TEST_F(Controls, TheSchemeFollowsTheDeviceInUseAndIsAnnouncedOnce) {
    InputManager::OnSchemeChanged().Add(&stage.Get<Probe>(), &Probe::Note);
    // A stick at 0.1 is too slight to count as use of the pad, so nothing is announced; the full
    // push below is.
    EXPECT_EQ(After("tap 5 5\npad leftStick 0.1 0"), "");
    EXPECT_EQ(After("pad leftStick 1 0\npad leftStick 0 0\npad buttonSouth 1"), "Gamepad");
    EXPECT_EQ(After("key a\npad buttonSouth 0\npointer touch\ntap 9 9"), "PointAndClick");
}

TEST_F(Controls, ABinderLooksAtTheSchemeOnlyWhenItIsEnabled) {
    EXPECT_EQ(After("pad start 1\npad start 0"), "");
    // The earlier press already switched the scheme to Gamepad, but the binder had been enabled
    // before that. Toggling it makes it look again.
    EXPECT_EQ(After("call InputBinder.enabled false\ncall InputBinder.enabled true\npad start 1\npad start 0"),
              "start");
    EXPECT_EQ(After("call InputBinder.enabled false\npad start 1"), "");
}

TEST_F(Controls, TheHoverCursorGoesWithThePointerOrWithItsObject) {
    EventSystemSetup::Ensure2DEventSystem();
    // An unchanged version shows that the second call added nothing to the hierarchy.
    const auto version = HierarchyVersion();
    EventSystemSetup::Ensure2DEventSystem();
    EXPECT_EQ(HierarchyVersion(), version);

    const Host::Cursor& cursor = stage.GetHost().cursor;
    // Deactivating Toy has to come last, as nothing turns it on again for another round.
    for (const char* leave : {"move 5 5", "call Toy:SceneObject.active false"}) {
        stage.Run("move Toy");
        EXPECT_EQ(cursor.width, 32);
        // The authored hotspot of -5, 999 is clamped to the 32 by 32 image, giving 0, 32.
        EXPECT_EQ(cursor.hotspot, Vec2(0, 32));
        stage.Run(leave);
        EXPECT_TRUE(cursor.pixels.empty());
    }
}

} // namespace
