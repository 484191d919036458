/*
 * Checks three scene props: a blinker, a traffic light and a placer that scatters points over a
 * shape. The first two note their events on a probe, so both the order and the number of switches
 * can be compared. The placer is called directly, and its points are compared as printed text to
 * tell a repeated layout from a new one.
 */
#include "engine/core/Random.h"
#include "game/world/props/AssetPlacer.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Testing::Probe;
using Testing::Stage;

namespace {

TEST(Blinker, EndsSwitchedOffAndNeverRunsTwice) {
    Stage stage;
    ASSERT_TRUE(stage.Add<Probe>().Start(
        R"([{"name": "Bulb", "id": "bulb"}, {"name": "B", "id": "b", "components": [{"type": "Probe"},
        {"type": "Blinker", "_objects": ["#bulb"], "_blinkOnEnable": true,
         "_onBlinkOn": [{"target": "#b", "call": "Probe.Note", "with": "on"}],
         "_onBlinkOff": [{"target": "#b", "call": "Probe.Note", "with": "off"}]}]}])"));
    // Blinking has already begun on enabling, so this call must not start a second run, which
    // would note each switch twice.
    stage.Run("call Blinker.StartBlinking\nseconds 1.5");
    EXPECT_EQ(Probe::Take(), "on off");
    // The blinker is dark when it is stopped, so stopping notes nothing, and the restart begins
    // with a new "on".
    stage.Run("call Blinker.StopBlinking\ncall Blinker.StartBlinking\nseconds 2.5");
    EXPECT_EQ(Probe::Take(), "on off on");
    // Stopping while lit does not cut the light short: the bulb is still active right after the
    // call and goes dark later, with a single "off" and no further blinks.
    stage.Run("call Blinker.StopBlinking\nexpect Bulb:SceneObject.active true\nseconds 5\nexpect "
              "Bulb:SceneObject.active false");
    EXPECT_EQ(Probe::Take(), "off");
}

TEST(TrafficLight, PassesThroughOffToOneLamp) {
    Stage stage;
    ASSERT_TRUE(
        stage.Add<Probe>().Start(R"([{"name": "R", "id": "r"}, {"name": "O", "id": "o"}, {"name": "G", "id": "g"},
      {"name": "T", "id": "t", "components": [{"type": "Probe"},
        {"type": "TrafficLight", "_redLight": "#r", "_orangeLight": "#o", "_greenLight": "#g",
         "_onTurnOff": [{"target": "#t", "call": "Probe.Note", "with": "off"}],
         "_onTurnGreen": [{"target": "#t", "call": "Probe.Note", "with": "green"}]}]}])"));
    stage.Run("call TrafficLight.TurnGreen");
    EXPECT_EQ(Probe::Take(), "off green");
    // All three lamps start active, so finding just G lit shows that the others were switched off.
    for (const std::string lamp : {"R", "O", "G"})
        EXPECT_EQ(stage.Object(lamp).IsActive(), lamp == "G");
}

TEST(AssetPlacer, ScattersReproduciblyInsideTheShapeAndOnlyWhenAsked) {
    Stage stage;
    // The first number drawn after a start is kept for comparison. If loading the scene with the
    // placer drew from the shared generator, the number drawn after it would differ.
    const std::uint32_t firstDraw = Random::Bits();
    stage.Restart();
    ASSERT_TRUE(
        stage.Start(R"([{"name": "Bed", "id": "bed", "position": [10, 0], "components": [{"type": "SpriteShape"},
        {"type": "PolygonCollider", "paths": [[[0, 0], [3, 0], [3, 1], [0, 1]]]},
        {"type": "AssetPlacer", "Shape": "#bed", "Density": 2, "NoiseScale": 0, "Seed": 5, "Size": [1, 2]}]}])"));
    EXPECT_EQ(Random::Bits(), firstDraw);

    auto& placer = stage.Get<Quorvel::AssetPlacer>();
    placer.CalculatePoints(false);
    // A density of 2 gives 2 points per unit along each axis, so the 3 by 1 shape holds 6 × 2 =
    // 12. Without noise they sit in the middle of cells 0.5 wide, and the second point is one cell
    // up in the first column: 10 + 0.25 and 0.75.
    ASSERT_EQ(placer.ValidPoints(), 12);
    EXPECT_EQ(placer.WorldPosition(placer.Points[1]), Vec3(10.25f, 0.75f, 0));

    placer.NoiseScale = 1;
    placer.CalculatePoints(false);
    const std::string points = stage.Print("AssetPlacer.Points");
    EXPECT_GT(placer.ValidPoints(), 0);
    // The polygon runs from 0 to 3 in local space, and the bed stands at x = 10, which gives this
    // world rectangle.
    for (const auto& point : placer.Points)
        EXPECT_TRUE((Rect{10, 0, 3, 1}).Contains(placer.WorldPosition(point)));
    // Passing false keeps the seed and so repeats the layout, while passing true must give another
    // one.
    placer.CalculatePoints(false);
    EXPECT_EQ(stage.Print("AssetPlacer.Points"), points);
    placer.CalculatePoints(true);
    EXPECT_NE(stage.Print("AssetPlacer.Points"), points);
}

} // namespace
