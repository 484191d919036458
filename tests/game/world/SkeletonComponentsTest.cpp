/*
 * Plays a small puppet skeleton and checks the components built around it: event handlers, bone
 * followers and constraints, material overrides and tints. The fixture puts the puppet and its
 * image on the stage's files before a test starts its scene, because the scenes refer to them by
 * name. Results are read as probe notes, as transforms or as the colour of the pixel at the centre
 * of the screen.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Probe.h"
#include "support/Puppet.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Testing::Probe;
using Testing::Stage;

namespace {

class SkeletonComponents : public testing::Test {
protected:
    SkeletonComponents() {
        stage.Add<Probe>().File("puppet.json", Testing::Puppet).File("dot.svg", Testing::PuppetDot);
    }

    Stage stage;
};

TEST_F(SkeletonComponents, AnEventOfAFadingAnimationMustPassTheThreshold) {
    stage.Start(R"([{"name": "Puppet", "id": "puppet", "components": [
      {"type": "SkeletonAnimation", "skeleton": "puppet.json"}, {"type": "SkeletonAnimationManipulator"}, {"type": "Probe"},
      {"type": "SkeletonEventHandler", "events": [{"eventName": "step", "Threshold": 0.5,
        "onEventRaised": [{"target": "#puppet", "call": "Probe.Note", "with": "step"}]}]}]}])");
    // The second step comes at 0.5 s, and the fade lasts as long.
    for (const auto& [walkFor, heard] : {std::pair{0.375f, "step"}, {0.125f, "step step"}}) {
        // How far the fade has come is what counts against the threshold of 0.5. Leaving the walk
        // at 0.375 s puts the second step 0.125 s into the fade, a quarter of the way, and it is
        // dropped. Leaving at 0.125 s puts it 0.375 s in, three quarters of the way, and it is
        // heard.
        stage.Run(R"(call SkeletonAnimationManipulator.SetAnimation "walk")");
        stage.Seconds(walkFor);
        stage.Run(R"(call SkeletonAnimationManipulator.SetAnimation "idle")");
        // Outlasts the fade, so that nothing of this walk is left to raise events in the next
        // case.
        stage.Seconds(1);
        EXPECT_EQ(Probe::Take(), heard);
    }
}

TEST_F(SkeletonComponents, FollowersTrackAPinnedBoneThroughTurnsAndFlips) {
    stage.Start(R"([
      {"name": "Puppet", "id": "puppet", "position": [10, 0], "components": [
        {"type": "SkeletonAnimation", "skeleton": "puppet.json", "animation": "turn"}, {"type": "SkeletonAnimationManipulator"},
        {"type": "BoneConstraint", "_constrainedBone": "arm"}],
       "children": [{"name": "Near", "position": [0, 0, 5], "components": [
        {"type": "CustomBoneFollower", "skeletonRenderer": "#puppet", "boneName": "hand", "followBoneRotation": true}]}]},
      {"name": "Mirror", "scale": [1, -1], "children": [{"name": "Far", "components": [
        {"type": "CustomBoneFollower", "skeletonRenderer": "#puppet", "boneName": "hand"}]}]},
      {"name": "Pin", "id": "pin", "position": [13, 4]}])");
    const Transform &near = stage.Get<Transform>("Near"), &far = stage.Get<Transform>("Far");
    // Near is the puppet's child and starts at z = 5, while Far hangs below a mirrored parent.
    // Both must reach the same world position, with the depth brought to 0. The mirrored parent
    // reverses handedness, so Far needs the opposite sign in its local x scale to face the same
    // way.
    const auto expectAfter = [&](const char* line, Vec3 position, float facing) {
        stage.Run(line);
        stage.Frames();
        EXPECT_LT(glm::distance(near.Position(), position), 1e-4f) << line;
        EXPECT_LT(glm::distance(far.Position(), position), 1e-4f) << line;
        EXPECT_NEAR(near.EulerAngles().z, 90, 0.01f) << line;
        EXPECT_EQ(near.LocalScale().x, facing) << line;
        EXPECT_EQ(far.LocalScale().x, -facing) << line;
    };
    expectAfter("", {11, 1, 0}, 1);
    // The puppet stands at x = 10, so flipping takes the hand from 1 to its right to 1 to its
    // left.
    expectAfter("call SkeletonAnimationManipulator.Flip", {9, 1, 0}, -1);
    // The pin holds the arm at (13, 4), and the hand lies 1 above it because the arm is turned by
    // 90 degrees. Clearing the target gives the animated pose back.
    expectAfter(R"(call BoneConstraint.Target "scenes/Test.json#pin")", {13, 5, 0}, -1);
    expectAfter("call BoneConstraint.Target null", {9, 1, 0}, -1);

    stage.Run(R"(call Near:CustomBoneFollower.SetBone "tail")");
    // An unknown bone name is reported as an error, not thrown, and taking the text here also
    // checks that it came once.
    EXPECT_EQ(stage.TakeErrors(), "Bone not found: tail\n");
}

TEST_F(SkeletonComponents, CustomMaterialsHoldOnlyWhileEnabled) {
    stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera"}]},
      {"name": "Puppet", "components": [{"type": "SkeletonAnimation", "skeleton": "puppet.json"},
        {"type": "SkeletonPartsRenderer", "firstSlot": "front", "order": 1},
        {"type": "PartsRendererCustomMaterials", "customMaterials": [{"type": "Material", "blend": "Add"}]}]}])");
    stage.Frames();
    // The front part is green over red, so adding the two gives yellow. With the override off, the
    // green covers the red again.
    EXPECT_EQ(stage.Pixel(640, 360), (Color32{255, 255, 0, 255}));
    stage.Run("call PartsRendererCustomMaterials.enabled false\nframes 1");
    EXPECT_EQ(stage.Pixel(640, 360), (Color32{0, 255, 0, 255}));
}

TEST_F(SkeletonComponents, ATintShiftReachesASkeletonAndAPartOfOne) {
    stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera"}]},
      {"name": "Puppet", "id": "puppet", "components": [{"type": "SkeletonAnimation", "skeleton": "puppet.json"},
        {"type": "SpriteTintShift", "_renderer": "#puppet", "_targetColor": "#ff80ff"}], "children": [
        {"name": "Part", "id": "part", "active": false, "components": [
          {"type": "SkeletonPartsRenderer", "firstSlot": "front", "order": 1},
          {"type": "SpriteTintShift", "_renderer": "#part", "_targetColor": "#ff40ff"}]}]}])");
    // No duration is set, so the tint must show without a frame passing. The green part is
    // multiplied by the target's 0x80, which gives 128.
    stage.Run("call Puppet:SpriteTintShift.ShiftTint");
    EXPECT_EQ(stage.Pixel(640, 360), (Color32{0, 128, 0, 255}));
    stage.Run("call Part:SceneObject.active true\ncall Part:SpriteTintShift.ShiftTint\nframes 1");
    // The part now draws the front slot with its own tint: 0x40 gives 64. Were the skeleton's tint
    // applied on top, it would be about 32.
    EXPECT_EQ(stage.Pixel(640, 360), (Color32{0, 64, 0, 255}));
}

} // namespace
