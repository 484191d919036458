/*
 * Checks what the camera shows and where: the bars around the picture, blends of the aspect
 * limits, virtual cameras that mix, follow or turn upright, and parallax. Each test starts a scene
 * from JSON, changes the window or moves objects, lets frames pass so that the components react,
 * then compares rectangles, camera values or positions. The last test goes the other way, from a
 * tap in the window to a place in the world.
 */
#include "engine/render/Camera.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Stage;

namespace {

// The white background lets a pixel's red value tell the picture (255) from the bars (0).
constexpr const char* Limited = R"([{"name": "Camera", "components": [{"type": "Camera", "background": "#ffffff"},
    {"type": "ViewportController", "_minAspectRatio": 1.5, "_maxAspectRatio": 2, "_blendDuration": 1}]}])";

// Packs the rectangle as x, y, width and height, so that one comparison covers all four.
Vec4 PixelRectOf(Stage& stage) {
    const Rect rect = stage.Get<Camera>().ScreenRect();
    return {rect.Min(), rect.Size()};
}

TEST(Viewport, BarsFollowTheWindowsSize) {
    Stage stage;
    ASSERT_TRUE(stage.Start(Limited));
    // A fixed shot keeps all of itself; one that turns upright fills a window held upright.
    struct Case {
        const char* size;
        Vec4 fixed, turning;
    };
    // A picture too narrow for the limits gets bars above and below: 720 wide at 1.5 is 480 high,
    // leaving 400 on either side of 1280. Turned upright, the limits become their inverses, 0.5 to
    // 0.667, so 900x1200 is too wide and shrinks to 800. A square window does not count as
    // upright.
    const Case cases[] = {
        {"720 1280", {0, 400, 720, 480}, {0, 0, 720, 1280}},   {"900 1200", {0, 300, 900, 600}, {50, 0, 800, 1200}},
        {"900 2100", {0, 750, 900, 600}, {0, 150, 900, 1800}}, {"1000 1000", {0, 167, 1000, 667}, {0, 167, 1000, 667}},
        {"1600 900", {0, 0, 1600, 900}, {0, 0, 1600, 900}},    {"1200 900", {0, 50, 1200, 800}, {0, 50, 1200, 800}},
        {"2100 900", {150, 0, 1800, 900}, {150, 0, 1800, 900}}};
    for (const bool turning : {true, false}) {
        stage.Run(fmt::format("call ViewportController._turnUpright {}", turning));
        for (const Case& one : cases) {
            stage.Run(fmt::format("size {}\nframes 1", one.size));
            EXPECT_EQ(PixelRectOf(stage), turning ? one.turning : one.fixed) << one.size;
        }
    }
    // The loops end on 2100x900, whose left bar is 150 pixels wide, so these two points lie on
    // either side of its edge.
    EXPECT_EQ(stage.Pixel(140, 450).r, 0);
    EXPECT_EQ(stage.Pixel(160, 450).r, 255);
}

TEST(Viewport, OneLimitBlendsAndTheOtherStays) {
    Stage stage;
    ASSERT_TRUE(stage.Start(Limited));
    // The blend lasts one second, so about 30 frames bring the minimum halfway from 1.5 to 2.
    stage.Run("size 1600 900\nframes 1\ncall ViewportController.ChangeMin 2\nframes 29");
    EXPECT_NEAR(std::stof(stage.Print("ViewportController._minAspectRatio")), 1.75f, 0.01f);
    stage.Run("until ViewportController._isBlending false\nexpect ViewportController._maxAspectRatio 2");
    // Both limits are now 2, so 1600 wide allows a height of only 800.
    EXPECT_EQ(PixelRectOf(stage), Vec4(0, 50, 1600, 800));

    // After a negative duration the limits change at once: no frames are requested before the
    // rectangle is read. At most 1.5 times 900 gives a width of 1350.
    stage.Run("call ViewportController.SetBlendDuration -1\ncall ViewportController.ChangeMin 1.2\ncall "
              "ViewportController.ChangeMax 1.5");
    EXPECT_THAT(stage.TakeWarnings(), testing::HasSubstr("with a negative value"));
    EXPECT_EQ(PixelRectOf(stage), Vec4(125, 0, 1350, 900));
}

TEST(MixingCamera, DepthMovesTheViewBetweenTwoCameras) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera"}, {"type": "CameraRig"}]},
      {"name": "Far", "id": "far", "components": [{"type": "VirtualCamera", "halfHeight": 2}]},
      {"name": "Near", "id": "near", "position": [8, 0], "components": [{"type": "VirtualCamera", "halfHeight": 6}]},
      {"name": "Hero", "id": "hero", "position": [0, 3], "components": [{"type": "YBasedDepthMap", "MaxY": 4},
        {"type": "CameraMixer", "priority": 1, "first": "#far", "second": "#near"},
        {"type": "MixingCamreController", "_trackedObject": "#hero", "_cam": "#hero", "_depthMap": "#hero"}]}])"));
    // Depth falls as y rises: 1 - 3/4 = 0.25. A quarter of the way from the far camera to the near
    // one gives 2 + 0.25 * 4 = 3 for the half height and 0.25 * 8 = 2 for x.
    stage.Run("frames 1\nexpect Camera.halfHeight 3\nexpect Camera:Transform.position [2, 0, 0]");
}

// On a narrow screen the shot leans towards a friend until both show, but never so far as to lose the one followed.
TEST(FollowingCamera, AFriendIsKeptInViewAsFarAsThePictureAllows) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera"}, {"type": "CameraRig"}]},
      {"name": "Hero", "id": "hero"}, {"name": "Friend", "id": "friend", "position": [4, 1]},
      {"name": "Shot", "components": [{"type": "VirtualCamera", "halfHeight": 5, "follow": "#hero",
        "keepInView": ["#friend", null]}]}])"));
    // Returns the camera's x: the printed position starts with a bracket, which substr skips, and
    // stof stops at the comma.
    const auto centreAfter = [&](const std::string& lines) {
        stage.Run(lines + "\nframes 1");
        return std::stof(stage.Print("Camera:Transform.position").substr(1));
    };
    // About 2.01 units. A friend at 4 pulls the centre to about 1.99. One at 10 would need 7.99,
    // but the hero at 0 would then be lost, so the centre stops at the reach itself.
    const float reach = 5 * 720.f / 1280 - 0.8f; // from the middle of an upright picture to where a figure still shows
    EXPECT_FLOAT_EQ(centreAfter("size 1280 720"), 0);
    EXPECT_NEAR(centreAfter("size 720 1280"), 4 - reach, 1e-4);
    EXPECT_NEAR(centreAfter("call Friend:Transform.position [10, 1]"), reach, 1e-4);
    EXPECT_FLOAT_EQ(centreAfter("call Friend:Transform.position [-1, 1]"), 0);
}

// Held upright, a fixed shot shows all of its upright layout, more of the scene where the picture is narrower or
// wider; lying down again it is the shot it was.
TEST(FixedCamera, HeldUprightItShowsAllOfItsUprightLayout) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera"}, {"type": "CameraRig"},
        {"type": "ViewportController", "_minAspectRatio": 1.5, "_turnUpright": true}]},
      {"name": "Shot", "position": [1, 2], "components": [{"type": "VirtualCamera", "upright": [-4, -5, 8, 14]}]}])"));
    // The upright layout spans 8 by 14 units around (0, 2). Its half height is 7, or more where
    // the width needs it: 4 / (720 / 1280) = 7.11. At 900x1000 the picture is held to an aspect of
    // 1 / 1.5, where 7 is enough for the width. Lying down, the shot returns to its own centre and
    // to 5.4, which the scene leaves unset.
    const struct {
        const char* size;
        float halfHeight;
        const char* centre;
    } cases[] = {{"720 1280", 7.11111f, "[0, 2, 0]"},
                 {"720 1560", 8.66667f, "[0, 2, 0]"},
                 {"900 1000", 7, "[0, 2, 0]"},
                 {"1280 720", 5.4f, "[1, 2, 0]"},
                 {"1024 768", 5.4f, "[1, 2, 0]"}};
    for (const auto& c : cases) {
        stage.Run(fmt::format("size {}\nframes 1\nexpect Camera:Transform.position {}", c.size, c.centre));
        EXPECT_NEAR(std::stof(stage.Print("Camera.halfHeight")), c.halfHeight, 1e-4) << c.size;
    }
}

TEST(Parallax, CurveItemsGoAgainstTheCameraAndLevelObjectsWithIt) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Camera", "position": [1, 0], "components": [{"type": "Camera"}]},
      {"name": "Item", "id": "item", "position": [10, 1, 5], "components": [{"type": "ParallaxItem"}]},
      {"name": "Hill", "id": "hill", "position": [10, 1]},
      {"name": "Managers", "components": [
        {"type": "ParallaxManager", "objects": ["#item", null], "referenceCameraPosition": [1, 0], "XParallax": [[0, 0], [10, 1]]},
        {"type": "Pravik.CameraUtils.ParallaxManager", "autoUpdateReferencePosition": true, "levels": [{"xYRatio": [0.5, 0], "objects": [null, "#hill"]}]}]}])"));
    // The camera moves 4 to the right. The item's curve gives 0.5 at its z of 5, so it goes 2 to
    // the left, while the hill's ratio of 0.5 takes it 2 to the right. Neither follows the
    // camera's 3 upwards. Resetting brings the camera back as well as the item.
    stage.Run(R"(call Camera:Transform.position [5, 3]
        frames 1
        expect Item:Transform.position [8, 1, 5]
        expect Hill:Transform.position [12, 1, 0]
        call ParallaxManager.ResetPositions
        expect Item:Transform.position [10, 1, 5]
        expect Camera:Transform.position [1, 0, 0])");
}

} // namespace

TEST(Viewport, TapsLandWhereTheyPointAtEverySizeAndNotInTheBars) {
    Stage stage(Stage::Bundled);
    ASSERT_TRUE(stage.Start(R"([{"template": "templates/scenery/Camera.json"},
      {"name": "Ground", "components": [{"type": "NavMesh", "outline": [[-20, -9], [20, -9], [20, 9], [-20, 9]]}]},
      {"template": "templates/characters/Steering.json"}, {"template": "templates/characters/Child.json"}])"));
    const struct {
        const char *size, *tap, *inBar;
        Vec2 arrival;
    } cases[] = {{"1620 1215", "1110 808", "800 30", {3, -2}}, {"1260 540", "230 420", "40 300", {-8, -3}}};
    // The scale is 100 pixels a unit in the first window and 50 in the second: 300 right and 200
    // down of the middle is (3, -2). The tap in the bar comes after the child has arrived, so a
    // walk set off by it would show as a wrong position. The second case goes on from where the
    // first ended.
    for (const auto& c : cases) {
        stage.Run(fmt::format("size {}\nframes 2\ntap {}\nseconds 5\ntap {}\nseconds 1", c.size, c.tap, c.inBar));
        EXPECT_LT(glm::length(Vec2(stage.Object("Child").GetTransform().Position()) - c.arrival), 0.05f) << c.size;
    }
}
