/*
 * Loads small JSON scenes onto a stage and drives visual components by script lines: particle
 * emission, light and scale pulses, object following, tint shifts and mask animation. Each test
 * lets a set time or number of frames pass and then compares properties or pixels. The waits are
 * chosen so that an expected value also shows when a change began, so a new duration in a scene
 * means working out its numbers again.
 */
#include "engine/render/GlowLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Testing::Stage;

namespace {

// The controller lists just Fire, yet its child Smoke follows along. Toggle goes by earlier
// toggles and not by the current emission: Emit has already switched it on, and the first Toggle
// still ends with true.
TEST(ParticleController, RemembersOnlyTogglesAndRestartsATimedEmission) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Fire", "id": "fire", "components": [
        {"type": "ParticleSystemController", "_particleSystems": ["#fire"]}, {"type": "ParticleSystem"}],
      "children": [{"name": "Smoke", "components": [{"type": "ParticleSystem"}]}]}])"));
    // The second EmitForSeconds comes 0.8 s into the first and starts the second over. At 1.6 s
    // emission is still on, although the first call would have ended at 1.0 s, and 1.1 s after the
    // second call it has stopped.
    stage.Run(R"(expect Smoke:ParticleSystem.emitting false
        call ParticleSystemController.EmitParticles 7
        expect Fire:ParticleSystem.count 7
        call ParticleSystemController.Emit true
        call ParticleSystemController.Toggle
        expect Smoke:ParticleSystem.emitting true
        call ParticleSystemController.EmitForSeconds 1
        seconds 0.8
        call ParticleSystemController.EmitForSeconds 1
        seconds 0.8
        expect Fire:ParticleSystem.emitting true
        seconds 0.3
        expect Fire:ParticleSystem.emitting false)");
}

TEST(Pulse, RisesCoolsAndIsCutShortByTheNextPulse) {
    Stage stage;
    ASSERT_TRUE(stage.Start(
        R"([{"name": "Lamp", "id": "lamp", "scale": [2, 4, 1], "components": [{"type": "GlowLight", "intensity": 0},
        {"type": "LightPulse", "light": "#lamp", "autoPulse": true, "minPeakIntensity": 4, "maxPeakIntensity": 4,
         "timeToPeak": 1, "timeToLow": 2, "minPeakDelay": 1, "maxPeakDelay": 1},
        {"type": "ScalePulse", "_objectToScale": "#lamp", "lowIntensity": 1, "minPeakIntensity": 2, "maxPeakIntensity": 2,
         "timeToPeak": 1, "timeToLow": 1}]}])"));
    const GlowLight& light = stage.Get<GlowLight>();
    stage.Frames();
    stage.Run("call ScalePulse.PulseOneshot");
    // Each pair is light intensity, then y scale. The light waits 1 s, climbs to 4 at 2 s and
    // cools by 1 every half second; the next pulse starts at 3 s, 1 s after the peak, and climbs
    // from the 2 reached there, hence the last 3. The scale factors multiply the lamp's own y of
    // 4, so a peak of 2 gives 8 at 1 s and the low of 1 gives 4 again at 2 s.
    const Vec2 everyHalfSecond[] = {{0, 6}, {0, 8}, {2, 6}, {4, 4}, {3, 4}, {2, 4}, {3, 4}};
    for (const Vec2 expected : everyHalfSecond) {
        stage.Seconds(0.5f);
        EXPECT_NEAR(light.intensity, expected.x, 0.2f);
        EXPECT_NEAR(light.GetTransform().LocalScale().y, expected.y, 0.2f);
    }
    // The light is partway through a pulse here, so an exact match a second later shows that a
    // disabled pulse neither finishes nor resets the light.
    const float frozen = light.intensity;
    stage.Run("call LightPulse.enabled false\nseconds 1");
    EXPECT_EQ(light.intensity, frozen);
}

TEST(KinematicFollow, KeepsItsOffsetsAndWithIgnoreZItsOwnDepth) {
    Stage stage;
    stage.File("Follower.json", R"({"name": "F", "position": [1, 2, 3], "rotation": 30, "scale": 2, "components": [
        {"type": "KinematicObjectFollow", "followPosition": true, "followRotation": true, "followScale": true}]})");
    ASSERT_TRUE(stage.Start(R"([{"name": "Leader", "id": "leader", "rotation": 10},
      {"template": "Follower.json", "name": "Exact", "overrides": {"KinematicObjectFollow": {"followedObject": "#leader", "overrideZOffset": 4, "lateUpdate": true}}},
      {"template": "Follower.json", "name": "Flat", "overrides": {"KinematicObjectFollow": {"followedObject": "#leader", "maintainOffset": true, "ignoreZ": true}}}])"));
    // Exact takes the leader's position and scale as they are, with 4 added to z. Flat keeps its
    // starting offset of (1, 2), giving (11, 12), and its own z of 3. Its scale offset is a
    // factor: twice the leader's 1 at the start becomes twice 3, which is 6.
    stage.Run(R"(call Leader:Transform.position [10, 10, 10]
        call Leader:Transform.eulerAngles [0, 0, 50]
        call Leader:Transform.localScale [3, 3, 3]
        frames 5
        expect Exact:Transform.position [10, 10, 14]
        expect Exact:Transform.localScale [3, 3, 3]
        expect Flat:Transform.position [11, 12, 3]
        expect Flat:Transform.localScale [6, 6, 3])");
    EXPECT_NEAR(stage.Object("Exact").GetTransform().EulerAngles().z, 50, 0.01);
    // Flat started 20 degrees ahead of the leader, 30 against 10, so a leader at 50 puts it at 70.
    EXPECT_NEAR(stage.Object("Flat").GetTransform().EulerAngles().z, 70, 0.01);
}

TEST(TintShift, GoesOnFromTheColourReachedAndLeavesTheMaterialAlone) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera"}]},
      {"name": "Sprite", "id": "sprite", "components": [{"type": "SpriteRenderer"},
        {"type": "SpriteTintShift", "_renderer": "#sprite", "_targetColor": "#00ff00"}]},
      {"name": "Line", "id": "line", "components": [
        {"type": "LineRenderer", "points": [[-1, 0], [1, 0]], "material": {"type": "Material", "color": "#ff0000"}},
        {"type": "SpriteTintShift", "_renderer": "#line", "_targetColor": "#0000ff", "_duration": 1}]}])"));
    // The first shift is halfway from red to blue when the second begins from there. Half of the
    // remaining way makes blue 0.75, and 0.75 × 255 is about 191; starting again from red would
    // give 128.
    stage.Run("call Line:SpriteTintShift.ShiftTint\nseconds 0.5\ncall Line:SpriteTintShift.ShiftTint\nseconds 0.5");
    EXPECT_NEAR(stage.Pixel(640, 360).b, 191, 4);
    // The sprite's shift has no duration set, and its colour is checked without further time
    // passing, so it must apply at once.
    stage.Run("seconds 1\ncall Sprite:SpriteTintShift.ShiftTint");
    EXPECT_EQ(stage.Pixel(640, 360), (Color32{0, 0, 255, 255}));
    // The line is drawn blue while its material stays red: the tint must not be written into the
    // material, which other renderers could share.
    EXPECT_EQ(stage.Get<LineRenderer>().material->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(stage.Get<SpriteRenderer>().color, (Color{0, 1, 0, 1}));
}

TEST(MaskAnimator, LoopsAndStartsOverWhenEnabled) {
    Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Mask", "id": "mask", "components": [{"type": "SpriteMask"},
        {"type": "SpriteMaskAnimator", "mask": "#mask", "framesPerSecond": 0, "spriteArray": [{"type": "Sprite", "id": "a"}, {"type": "Sprite", "id": "b"}]}]}])"));
    // A rate of 0 does not hold the animation on the first sprite. Disabling keeps the sprite that
    // is showing, and enabling puts back the first one at once, with no frame in between.
    stage.Run(R"(frames 3
        expect SpriteMask.sprite "b"
        call SpriteMaskAnimator.enabled false
        frames 1
        expect SpriteMask.sprite "b"
        call SpriteMaskAnimator.enabled true
        expect SpriteMask.sprite "a")");
}

} // namespace
