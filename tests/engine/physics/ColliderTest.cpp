/*
 * Checks the geometry of each kind of collider under position, rotation and scale, and then the
 * notices that two touching objects get. The shapes are asked directly, while contacts are
 * observed through notes after the stage has run for a while. The last test makes sure that a
 * shape without an area stops the scene from starting.
 */
#include "engine/physics/Collider.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Testing::Probe;
using Testing::Stage;

namespace {

// Notes beginnings and ends but merely counts the steps in between, which would drown the other
// notes.
class Toucher final : public Probe, public TriggerHandler {
public:
    void OnTriggerEnter(Collider& collider) override { Note(Name() + "+" + collider.Name()); }
    void OnTriggerStay(Collider&) override { ++number; }
    void OnTriggerExit(Collider& collider) override { Note(Name() + "-" + collider.Name()); }
};

// Turned by 90 degrees, Box's offset points upwards: its centre is (10, 1) and it reaches from -1
// to 3 in height. Circle takes the larger scale without its sign, giving a radius of 2; from (3,
// 4), which is 5 away, the nearest point is (1.2, 1.6). Cup is asked about a point in its notch,
// nearer to the right wall. Pair's inner point lies in both parts and must still count as inside.
TEST(Collider, ShapesAnswerInWorldSpace) {
    Stage stage;
    stage.Start(R"([
      {"name": "Box", "position": [10, 0], "rotation": 90, "components": [{"type": "BoxCollider", "size": [4, 2], "offset": [1, 0]}]},
      {"name": "Circle", "scale": [-2, 1], "components": [{"type": "CircleCollider", "radius": 1}]},
      {"name": "Cup", "components": [{"type": "PolygonCollider",
        "paths": [[[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]]}]},
      {"name": "Pair", "position": [0, 5], "components": [{"type": "CompositeCollider", "parts": ["#a", "#b"]},
        {"type": "BoxCollider", "id": "a", "size": [2, 2]}, {"type": "BoxCollider", "id": "b", "size": [2, 2], "offset": [1, 0]}]}])");
    const struct {
        const char* name;
        Vec2 size, inside, outside, closest;
    } cases[] = {{"Box", {2, 4}, {10, 2.9f}, {12, 0}, {11, 0}},
                 {"Circle", {4, 4}, {0, 1.9f}, {3, 4}, {1.2f, 1.6f}},
                 {"Cup", {3, 3}, {0.5f, 2}, {1.7f, 2.5f}, {2, 2.5f}},
                 {"Pair", {3, 2}, {0.5f, 5}, {4, 5}, {2, 5}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto& collider = stage.Get<Collider>(test.name);
        EXPECT_LT(glm::distance(collider.Bounds().Size(), test.size), 1e-4f);
        EXPECT_TRUE(collider.Contains(test.inside));
        EXPECT_FALSE(collider.Contains(test.outside));
        EXPECT_LT(glm::distance(collider.ClosestPoint(test.outside), test.closest), 1e-4f);
        // The edge belongs to the shape.
        EXPECT_TRUE(collider.Contains(collider.ClosestPoint(test.outside)));
    }
}

// Zone's Toucher is disabled and is told all the same. Rock lies diagonally off Zone's corner,
// 0.57 away, where a comparison of bounding boxes might take it for a contact.
TEST(Collider, AContactEndsByLeavingDisablingOrDestruction) {
    Stage stage;
    stage.Add<Toucher>().Start(R"([
      {"name": "Zone", "components": [{"type": "BoxCollider", "size": [4, 4], "isTrigger": true}, {"type": "Toucher", "enabled": false}]},
      {"name": "Ball", "components": [{"type": "BoxCollider"}, {"type": "Toucher"}]},
      {"name": "Rock", "position": [2.4, 2.4], "components": [{"type": "CircleCollider"}]}])");
    // The two extra frames give a contact time to be noticed before the notes are taken.
    const auto after = [&](const char* line) {
        stage.Run(line);
        stage.Frames(2);
        return Probe::Take();
    };
    EXPECT_EQ(after("seconds 1"), "Zone+Ball Ball+Zone");
    // About 50 steps in the second, counted on Zone's side.
    EXPECT_NEAR(stage.Get<Toucher>("Zone").number, 50, 1);
    EXPECT_EQ(after("call Ball:Transform.position [3, 2.4]"), "Zone-Ball Ball-Zone"); // two solids do not notice
    // Zone ends at x = 2, so Ball reaches into it from 2.4 but not from 3.
    EXPECT_EQ(after("call Ball:Transform.position [2.4, 0]"), "Zone+Ball Ball+Zone");
    EXPECT_EQ(after("call Ball:BoxCollider.enabled false"), "Zone-Ball Ball-Zone");
    EXPECT_EQ(after("call Ball:BoxCollider.enabled true"), "Zone+Ball Ball+Zone");
    Destroy(stage.Object("Ball"));
    // Both sides hear of the end, and the destroyed Ball can still be named and told.
    EXPECT_EQ(after("frames 1"), "Zone-Ball Ball-Zone");
}

TEST(Collider, APathWithoutAnInsideIsRefused) {
    Stage stage;
    EXPECT_FALSE(stage.Start(R"([{"name": "Blot", "components": [{"type": "PolygonCollider", "paths": [[]]}]}])"));
    EXPECT_NE(stage.TakeErrors().find("three points"), std::string::npos);
}

} // namespace
