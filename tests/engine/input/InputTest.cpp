/*
 * Feeds made-up device events into a running stage and checks what comes out at the other end. The
 * pointer tests follow events from the camera's raycaster to the handlers of the object hit, with
 * notes that record their order. The sheet test loads the bundled actions and compares, for each
 * line of input, the values with which an action was performed.
 */
#include "engine/input/PlayerInput.h"
#include "engine/input/PointerHandlers.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Testing::Probe;
using Testing::Stage;

namespace {

// Writes each pointer event down under the name of its object, so one string shows both who was
// told and in what order.
class Pointed final : public Probe, public HoverHandler, public PressHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { Note(Name() + ".enter"); }
    void OnPointerExit(const PointerEvent&) override { Note(Name() + ".exit"); }
    void OnPointerDown(const PointerEvent&) override { Note(Name() + ".down"); }
    void OnPointerDrag(const PointerEvent&) override { Note(Name() + ".drag"); }
    void OnPointerUp(const PointerEvent&) override { Note(Name() + ".up"); }
    void OnPointerClick(const PointerEvent&) override { Note(Name() + ".click"); }
};

class Pointer : public testing::Test {
protected:
    // Toy has its collider on a child, so the events have to find their way up to the parent.
    // Floor spans x from -1 to 7 and lies under Handle as well, where Toy's sorting order of 1
    // puts it in front. Zone has the highest order, but it is a trigger, and the tests expect the
    // pointer to go through it.
    Pointer() {
        stage.Add<Pointed>().Start(R"([
          {"name": "Camera", "components": [{"type": "Camera"}, {"type": "ColliderRaycaster"}, {"type": "PointerEventSystem"}]},
          {"name": "Toy", "components": [{"type": "Pointed"}, {"type": "SortingGroup", "order": 1}],
           "children": [{"name": "Handle", "components": [{"type": "CircleCollider"}]}]},
          {"name": "Floor", "position": [3, 0], "components": [{"type": "BoxCollider", "size": [8, 2]}, {"type": "Pointed"}]},
          {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "SortingGroup", "order": 2}]}])");
    }

    std::string After(const char* lines) {
        stage.Run(lines);
        return Probe::Take();
    }

    Stage stage;
};

TEST_F(Pointer, TheFrontObjectTakesThePressAndKeepsItWhereverThePointerGoes) {
    EXPECT_EQ(After("tap Handle"), "Toy.enter Toy.down Toy.up Toy.click");
    // The drag and the release go to Toy, which took the press, while entering and leaving follow
    // the pointer. Let go over another object, the press makes no click on either.
    EXPECT_EQ(After("press\nmove Floor\nrelease"), "Toy.down Toy.exit Floor.enter Toy.drag Toy.up");
    // Turning to the gamepad ends the hovering.
    EXPECT_EQ(After("pad buttonSouth 1"), "Floor.exit");
    // A finger that has been lifted hovers over nothing, so the exit follows in the next frame; a
    // mouse stays where it is.
    EXPECT_EQ(After("pointer touch\ntap Handle\nframes 1"), "Toy.enter Toy.down Toy.up Toy.click Toy.exit");
}

TEST_F(Pointer, ClicksWithinOneFrameAreSpreadOutAndLandWhereTheyWereMade) {
    // All six events are queued before the first frame. The release at 640 must still land on Toy,
    // although the move to 840 is already waiting behind it.
    for (const float x : {640.f, 840.f}) {
        stage.GetHost().inputEvents.push_back({Device::Mouse, "position", {x, 360}});
        for (const bool down : {true, false})
            stage.GetHost().inputEvents.push_back(InputEvent::Button(Device::Mouse, "leftButton", down));
    }
    EXPECT_EQ(After("frames 1"), "Toy.enter Toy.down");
    EXPECT_EQ(After("frames 1"), "Toy.up Toy.click");
    EXPECT_EQ(After("frames 2"), "Toy.exit Floor.enter Floor.down Floor.up Floor.click");
}

// An empty result means that the input must not perform the action. A stick at 0.1 is ignored and
// one at -0.6 gives -0.5, while 0.8 on a stick's direction counts as a full 1. Four taps of z work
// in a row but not with a second between the pairs.
TEST(InputSheet, ActionsArePerformedByTheirOwnControls) {
    const struct {
        const char *action, *lines, *performed;
    } cases[] = {
        {"InGame/Move", "pad leftStick 0.1 -0.1", ""},
        {"InGame/Move", "pad leftStick 0 -0.6\npad leftStick 0 0", "0.0,-0.5 "},
        {"InGame/Move", "pad rightStick 1 0\nkey d", ""},
        {"InGame/Interact", "pad buttonWest 1\nframes 9\npad buttonWest 0", "1.0,0.0 "},
        {"InGame/Change", "pad leftShoulder 1\npad leftShoulder 0\npad dpad/right 1", "-1.0,0.0 1.0,0.0 "},
        {"InGame/Debug", "key z\nkey z\nseconds 1\nkey z\nkey z", ""},
        {"InGame/Debug", "key z\nkey z\nkey z\nkey z", "0.0,0.0 "},
        {"InGame/PointerUp", "press", ""},
        {"InGame/PointerUp", "pointer touch\ntap 5 5", "0.0,0.0 "},
        {"UI/Navigate", "key upArrow\npad rightStick/left 0.8", "0.0,1.0 0.0,0.0 -1.0,0.0 "},
        {"UI/Submit", "key enter\npad buttonSouth 1", "1.0,0.0 1.0,0.0 "},
        {"Dynamic/Start", "pad start 1", ""},
    };
    for (const auto& test : cases) {
        // A new stage for each row keeps taps and held buttons of one row from counting in the
        // next.
        Stage stage(Stage::Bundled);
        stage.Start(
            R"([{"name": "Input", "components": [{"type": "PlayerInput", "actions": "input/InputSheet.json"}]}])");
        std::string performed;
        PlayerInput::Current()->FindAction(test.action)->Performed.Add(nullptr, [&](const InputNotice& notice) {
            // Adding zero turns a negative zero into a positive one, which would otherwise be
            // printed as "-0.0".
            performed += fmt::format("{:.1f},{:.1f} ", notice.action.Value().x + 0.f, notice.action.Value().y + 0.f);
        });
        stage.Run(test.lines);
        EXPECT_EQ(performed, test.performed) << test.action << ": " << test.lines;
    }
}

} // namespace
