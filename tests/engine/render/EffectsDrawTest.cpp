/*
 * Draws lines, shapes, masks, lights, particles and camera effects, and reads single pixels back
 * to see which colours arrived. A test hands Show the components of one object, asks At about
 * points of the world, and may change a property by a script line before asking again. The camera
 * rig is checked without pixels, by where it puts the camera.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/render/VirtualCamera.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Testing::Stage;

namespace {

/// A scene at 100 pixels to the unit, with a 2 by 1 picture that is red on the left and blue on the right, and one
/// that is solid only on the left.
class EffectsDraw : public testing::Test {
protected:
    // The components are pasted into the scene as text, so they need their own commas between
    // them. The object's id is there for components that refer to their own object.
    void Show(const std::string& components) {
        // The opening tag is left unclosed; each of the two files adds its own ending.
        const std::string left = R"(<svg width="200" height="100"><rect width="100" height="100" fill="#ff0000"/>)";
        stage.File("half.svg", left + "</svg>");
        stage.File("two.svg", left + R"(<rect x="100" width="100" height="100" fill="#0000ff"/></svg>)");
        ASSERT_TRUE(stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera", "halfHeight": 3.6}]},
            {"name": "Thing", "id": "thing", "components": [)" +
                                components + "]}]"))
            << stage.TakeErrors();
        stage.Frames();
    }

    /// The channels that are bright at a point of the world.
    std::string At(float x, float y) {
        // Pixel rows count downwards, so y is subtracted: (-2.9, 0.4) is the pixel (350, 320).
        const Color32 pixel = stage.Pixel(static_cast<int>(640 + 100 * x), static_cast<int>(360 - 100 * y));
        return std::string(pixel.r > 128 ? "r" : "") + (pixel.g > 128 ? "g" : "") + (pixel.b > 128 ? "b" : "");
    }

    Stage stage;
};

// Near the start the line is almost 0.5 wide to each side, so 0.4 is inside. Near the end it is
// about 0.1, and 0.3 is outside.
TEST_F(EffectsDraw, ALineTapersAndShadesAlongItsPoints) {
    Show(R"({"type": "LineRenderer", "points": [[-3, 0], [0, 0], [0, 3]], "width": 1, "endWidth": 0.2,
             "color": "#ff0000", "endColor": "#00ff00"})");
    EXPECT_EQ(At(-2.9f, 0.4f), "r");
    EXPECT_EQ(At(0, 2.9f), "g");
    EXPECT_EQ(At(0.3f, 2.9f), "");
}

// Three pictures of 2 units fill the 6 units of the spline, so red and blue take turns with each
// unit. The point at 0.7 lies above the picture's half height of 0.5 and adds nothing.
TEST_F(EffectsDraw, AShapeRepeatsItsPictureAndFollowsChangesToItsSpline) {
    Show(R"({"type": "SpriteShape", "sprite": "two.svg", "spline": [[-3, 0], [3, 0]]})");
    EXPECT_EQ(At(-2.5f, 0) + At(-1.5f, 0) + At(-0.5f, 0) + At(2.5f, 0) + At(0, 0.7f), "rbrb");
    stage.Run("call SpriteShape.spline [[0, -3], [0, 3]]");
    // Upright, the same spline ends in the blue half of the third picture, and the old place is
    // empty.
    EXPECT_EQ(At(-2.5f, 0) + At(0, 2.5f), "b");
}

// The dent reaches down to -0.5, so (0, 1) is within the shape's bounds but not within its
// outline.
TEST_F(EffectsDraw, AClosedShapeIsFilledAroundItsDents) {
    Show(R"({"type": "SpriteShape", "fill": "#00ff00", "spline": {"closed": true,
             "points": [[-3, 2], [0, -0.5], [3, 2], [3, -2], [-3, -2]]}})");
    EXPECT_EQ(At(-2.6f, 1) + At(2.6f, 1) + At(0, -1.5f), "ggg");
    EXPECT_EQ(At(0, 1), "");
}

// The mask spans -1 to 1 and is solid up to 0. The shape would be visible at all four points, so
// the first and the last are blank because of the mask alone.
TEST_F(EffectsDraw, AMaskShowsOnlyWhatLiesOnItsSolidPart) {
    Show(R"({"type": "SpriteMask", "sprite": "half.svg"}, {"type": "SortingGroup", "mask": "#thing"},
            {"type": "SpriteShape", "sprite": "two.svg", "spline": [[-2.5, 0], [3, 0]]})");
    EXPECT_EQ(At(-1.2f, 0) + "," + At(-0.8f, 0) + "," + At(-0.2f, 0) + "," + At(0.2f, 0), ",b,r,");
}

// Green is added to the red below rather than covering it, and fades towards the rim. At an
// intensity of 0.2 it stays under the threshold of At.
TEST_F(EffectsDraw, ALightAddsItsColourByItsIntensity) {
    Show(R"({"type": "SpriteRenderer", "sprite": "two.svg"}, {"type": "GlowLight", "color": "#00ff00", "order": 1})");
    EXPECT_EQ(At(-0.1f, 0) + "," + At(-0.9f, 0), "rg,r");
    stage.Run("call GlowLight.intensity 0.2");
    EXPECT_EQ(At(-0.1f, 0), "r");
}

// Ten particles a second and a steady count of ten mean that each lives for about one second. Half
// a second after the stop half of them are left, and after 1.1 seconds none.
TEST_F(EffectsDraw, ParticlesFlyAndOutlastAStop) {
    Show(R"({"type": "ParticleSystem", "sprite": "two.svg", "rate": 10, "speed": [3, 3], "direction": [90, 90]})");
    stage.Seconds(2);
    auto& system = stage.Get<ParticleSystem>();
    EXPECT_NEAR(system.Count(), 10, 1);
    EXPECT_EQ(At(0.5f, 1.5f) + At(0.5f, -1.5f), "b");
    system.Stop();
    stage.Seconds(0.5f);
    EXPECT_NEAR(system.Count(), 5, 1);
    stage.Seconds(0.6f);
    EXPECT_EQ(system.Count(), 0);
}

// The viewport covers the middle half of the screen, pixels 320 to 960. The point at x = -6 is
// pixel 40, in the bar beside it, and has to turn green.
TEST_F(EffectsDraw, AClearAtTheCamerasStartFillsTheBarsToo) {
    Show(R"({"type": "SpriteRenderer", "sprite": "two.svg"})");
    stage.Run("call Camera.viewport [0.25, 0, 0.5, 1]");
    Service<Rendering>().CameraStarting.Add(nullptr, [] { Service<Rendering>().Clear({0, 1, 0, 1}); });
    EXPECT_EQ(At(-6, 0) + At(0.5f, 0), "gb");
}

// At these heights the drawing does not come out in whole pixels: 146 become 97.3 at a height of
// 720 and 24.3 at 180. Its middle must be fully white all the same.
TEST_F(EffectsDraw, ADrawingShowsAtEveryScreenSize) {
    stage.File("odd.svg", R"(<svg width="140" height="146"><rect width="140" height="146" fill="#ffffff"/></svg>)");
    Show(R"({"type": "SpriteRenderer", "sprite": "odd.svg"})");
    stage.Run("call Camera.halfHeight 5.4");
    for (const int height : {720, 180, 360, 768}) {
        stage.Run(fmt::format("size 200 {}", height));
        EXPECT_EQ(stage.Pixel(100, height / 2).r, 255) << height;
    }
}

TEST(CameraRig, FollowsWithinBoundsAndYieldsToAHigherPriority) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera"}, {"type": "CameraRig"}]},
      {"name": "Hero", "id": "hero", "position": [3, 1]},
      {"name": "Close", "position": [-5, 2], "components": [{"type": "VirtualCamera", "priority": 2, "halfHeight": 2, "enabled": false}]},
      {"name": "Wide", "components": [{"type": "VirtualCamera", "follow": "#hero", "halfHeight": 4.5, "damping": 0.5, "bounds": [-20, -4, 40, 8]}]}])"));
    const Camera& camera = stage.Get<Camera>();
    // Packs the position and the half height into one vector, so that a single comparison covers
    // the whole view.
    const auto view = [&] { return Vec3(Vec2(camera.GetTransform().Position()), camera.halfHeight); };
    stage.Frames();
    // The view is 9 high and the bounds 8, so it cannot fit and is centred on them: y is 0, not
    // Hero's 1.
    EXPECT_EQ(view(), Vec3(3, 0, 4.5f));
    stage.Run("call Hero:Transform.position [4, 1]\nseconds 0.5");
    // With a damping of 0.5, half a second covers 1 - 1/e of the way, about 0.63 of the step from
    // 3 to 4.
    EXPECT_NEAR(view().x, 3.63f, 0.02f);
    stage.Run("call Hero:Transform.position [19, 1]\nframes 1");
    // The bounds end at 20 and half the picture's width is 4.5 * 16 / 9 = 8, which leaves 12.
    EXPECT_FLOAT_EQ(view().x, 12); // a cut, to where the picture's edge meets the bounds

    stage.Run("call Close:VirtualCamera.enabled true\nseconds 0.25");
    // Halfway through the change to the other camera, between 12 and -5.
    EXPECT_NEAR(view().x, 3.5f, 0.1f);
    stage.Seconds(0.3f);
    EXPECT_EQ(view(), Vec3(-5, 2, 2));
}

} // namespace
