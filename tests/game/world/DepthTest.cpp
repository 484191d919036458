/*
 * Checks how depth is read, how it scales objects, and how sprites get their drawing order from
 * height or from a diagonal. Scenes come from JSON and are changed while they run. The expected
 * numbers test rounding, clamping and empty ranges, and two tests end by making sure that no
 * errors were logged.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/world/depth/DepthMap.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Quorvel;
using Testing::Stage;

namespace {

TEST(Depth, ATextureIsSampledBetweenPixelCentresAndExtendsItsEdges) {
    Stage stage;
    stage.File("depth.svg",
               R"(<svg width="2" height="2"><rect x="1" y="1" width="1" height="1" fill="#ffffff"/></svg>)");
    ASSERT_TRUE(stage.Start(
        R"([{"name": "Map", "components": [{"type": "TextureBasedDepthMap", "DepthMap": "depth.svg", "PixelsPerUnit": 2, "Offset": [10, 0]}]}])"));
    // Each case holds x and y in pixels, counted from the bottom left, then the depth; the lookup
    // turns pixels into world units. Only the bottom right pixel is white. At (1.25, 0.75) it has
    // a weight of 0.75 both ways, hence 0.5625. The huge x must be clamped before it becomes a
    // pixel index, since no int can hold it.
    const Vec3 cases[] = {{0.5f, 0.5f, 0},  {1, 0.5f, 0.5f},         {1.5f, 0.5f, 1}, {-3, 0.5f, 0},
                          {1e12f, 0.5f, 1}, {1.25f, 0.75f, 0.5625f}, {1.5f, 9, 0}};
    for (const Vec3 c : cases)
        EXPECT_NEAR(stage.Get<DepthMap>().DepthAtPosition(Vec2(c) / 2.f + Vec2(10, 0)), c.z, 0.01) << c.x << "," << c.y;

    stage.Run("call TextureBasedDepthMap.DepthMap null");
    EXPECT_THAT(
        [&] {
            stage.Get<DepthMap>().DepthAtPosition({0, 0});
        },
        testing::ThrowsMessage<Error>("Missing depth map texture"));
}

TEST(Depth, ScalesStayWithinTheirLimitsEvenForAnEmptyRange) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Map", "id": "map", "components": [{"type": "YBasedDepthMap", "MaxY": 10},
        {"type": "DepthMapScaler", "_depthMap": "#map", "_minScale": 1, "_maxScale": 3, "_objectsToScale": [null, "#hero"]},
        {"type": "ZScaler", "_target": "#map", "minScale": 1, "maxScale": 2, "maxZ": -5, "_animationCurve": [[0, 0], [1, 1]]}]},
      {"name": "Hero", "id": "hero", "position": [0, 2.5]}])"));
    // The hero at 2.5 of 10 has depth 0.75, so its scale is 1 + 0.75 * 2 = 2.5. The steeper curve
    // takes the depth past 1 and the scale stops at 3. For ZScaler, z 0 is a quarter of the way
    // from -1 to 3, and its scale shrinks as z grows: 2 - 0.25 = 1.75. Last, the hero stands
    // exactly on an empty range, where a plain division would be 0 / 0.
    stage.Run(R"(frames 1
        expect Hero:Transform.localScale [2.5, 2.5, 2.5]
        expect Map:Transform.localScale [2, 2, 2]
        call YBasedDepthMap.DepthCurve [[0, 0], [1, 5]]
        call ZScaler.minZ -1
        call ZScaler.maxZ 3
        frames 1
        expect Hero:Transform.localScale [3, 3, 3]
        expect Map:Transform.localScale [1.75, 1.75, 1.75]
        call YBasedDepthMap.MinY 2.5
        call YBasedDepthMap.MaxY 2.5
        frames 1
        expect Hero:Transform.localScale [3, 3, 3])");
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST(Sorting, HeightRoundsHalvesToEvenAndStaticThingsWaitToBeAsked) {
    Stage stage;
    ASSERT_TRUE(
        stage.Start(R"([{"name": "A", "id": "a", "position": [0, 0.125], "components": [{"type": "SpriteRenderer"}]},
      {"name": "B", "id": "b", "position": [0, 0.375], "components": [{"type": "SortingGroup"},
        {"type": "SpriteOrderer", "DynamicRenderers": ["#a"], "StaticGroups": ["#b"]}]}])"));
    // Order is -100 times y: -12.5 becomes -12 and -37.5 becomes -38. The static group keeps 0
    // until OrderSprites is called.
    stage.Run(R"(frames 1
        expect SpriteRenderer.order -12
        expect SortingGroup.order 0
        call SpriteOrderer.OrderSprites
        expect SortingGroup.order -38)");
}

TEST(Sorting, ADiagonalOrdersThoseInItsZoneBySideAndLetsGoOfThoseWhoLeave) {
    Stage stage;
    stage.File(
        "Walker.json",
        R"({"name": "Walker", "components": [{"type": "SpriteRenderer"}, {"type": "CircleCollider", "radius": 0.1}]})");
    ASSERT_TRUE(stage.Start(R"([{"name": "Fence", "components": [{"type": "SpriteRenderer", "order": 10},
        {"type": "BoxCollider", "isTrigger": true, "size": [8, 8]},
        {"type": "DiagonalRenderer", "DiagonalLeft": [2, 1], "DiagonalRight": [0, 0]}]},
      {"template": "Walker.json", "name": "A", "id": "a", "position": [1, 2]},
      {"template": "Walker.json", "name": "B", "id": "b", "position": [1, 3]},
      {"template": "Walker.json", "name": "C", "id": "c", "position": [1, 0.25]},
      {"name": "Bare", "components": [{"type": "CircleCollider"}, {"type": "SpriteOrderer", "DynamicRenderers": ["#a", "#b", "#c"]}]}])"));
    // Bare's orderer also sets these renderers from their height, so the results show that the
    // diagonal has the last word inside its zone.
    const auto orders = [&] {
        stage.Frames(3);
        std::vector<int> all;
        for (const char* name : {"A", "B", "C"})
            all.push_back(stage.Get<SpriteRenderer>(name).Order());
        return all;
    };
    // At x 1 the diagonal is at 0.5. A and B are above it and count down from the fence's 10, the
    // nearer one first; C is below and gets 11.
    EXPECT_THAT(orders(), testing::ElementsAre(9, 8, 11));
    stage.Run("call A:Transform.position [1, -1]\ncall B:Transform.position [9, 3]");
    // A is now below the line and farther from it than C, so it gets 12. B has left the zone and
    // has its height order again, -300.
    EXPECT_THAT(orders(), testing::ElementsAre(12, -300, 11));
    Destroy(stage.Object("A"));
    // With the walkers destroyed, inactive or away, the renderer switches itself off. Bare still
    // stands in the zone but has no sprite to order.
    stage.Run("call C:SceneObject.SetActive false\nframes 3\nexpect DiagonalRenderer.enabled false");
    EXPECT_EQ(stage.TakeErrors(), "");
}

} // namespace
