/*
 * Plays animations on a small puppet and checks the result in three ways: where a bone ends up,
 * which track events are raised in which order, and which colour is drawn on top. The fixture
 * loads the puppet and a camera into a stage, and each test then drives the animation state or
 * runs script lines. Time moves through Advance for the skeleton alone, or through the stage for
 * the whole scene. A last test feeds broken skeleton data to the loader.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/Puppet.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Stage;

namespace {

class Skeleton : public testing::Test {
protected:
    // Part starts inactive, so until a test switches it on the puppet is drawn without it.
    Skeleton() {
        stage.File("puppet.json", Testing::Puppet).File("dot.svg", Testing::PuppetDot).Start(R"([
          {"name": "Camera", "components": [{"type": "Camera"}]},
          {"name": "Puppet", "components": [{"type": "SkeletonAnimation", "skeleton": "puppet.json"}], "children": [
            {"name": "Part", "active": false, "components": [{"type": "SkeletonPartsRenderer", "firstSlot": "front", "order": -1}]}]}])");
        skeleton = stage.Get<SkeletonAnimation>();
    }

    AnimationState& State() { return skeleton->State(); }
    // The fourth column of a bone's matrix holds its position, here compared in the plane with the
    // place expected.
    float Miss(Vec2 hand) { return glm::distance(Vec2(skeleton->BoneMatrix(2)[3]), hand); }

    Stage stage;
    Ref<SkeletonAnimation> skeleton;
};

TEST_F(Skeleton, TracksLayerFadeAndEmptyOut) {
    State().Play(0, "rise", false);
    skeleton->Advance(0.5f);
    EXPECT_LT(Miss({2, 1}), 1e-4f);
    State().Play(1, "turn", true);
    skeleton->Advance(3);
    EXPECT_LT(Miss({1, 3}), 1e-4f);

    const Ref<TrackEntry> rise = State().Current(0);
    State().Play(0, "idle", true);
    State().PlayEmpty(1, 0.75f);
    skeleton->Advance(0.25f);
    // A quarter second is a third of the 0.75 fade, so two thirds of the 90 degree turn remain, 60
    // degrees. The hand is one unit from a joint at (1, 1): x is 1 + cos 60 = 1.5, y is 1 + sin
    // 60.
    EXPECT_LT(Miss({1.5f, 1 + std::sqrt(0.75f)}), 1e-4f); // half risen, and turned by 60 degrees
    skeleton->Advance(0.5f);
    skeleton->SetScale({-1, 1});
    // The new scale shows without another Advance and mirrors the idle hand from (2, 0) to (-2,
    // 0). Both fades are over, so the old entry is gone and the emptied track has no current one.
    EXPECT_LT(Miss({-2, 0}), 1e-4f);
    EXPECT_FALSE(rise);
    EXPECT_EQ(State().Current(1), nullptr);
}

TEST_F(Skeleton, AQueueWaitsForTheLoopAndAReplacedEntryNeverCompletes) {
    std::string log;
    const auto watch = [&](TrackEntry& entry) {
        entry.Completed.Add(nullptr, [&](TrackEntry& done) { log += done.AnimationName() + ". "; });
    };
    State().Interrupted.Add(nullptr, [&](TrackEntry& old) { log += old.AnimationName() + "! "; });
    State().EventReached.Add(nullptr, [&](TrackEntry&, const std::string& name) { log += name + " "; });

    // With the threshold at 0, no step may be logged once walk is fading out, and none follows
    // "walk!" below.
    State().Play(0, "walk", true).eventThreshold = 0;
    watch(*State().Current(0));
    stage.Seconds(1.2f);
    watch(State().Queue(0, "yawn", false));
    watch(State().Queue(0, "turn", false));
    stage.Seconds(1.7f);
    // Yawn was queued in the middle of a loop, and walk still completes that loop before it is
    // interrupted. The exchange empties the log for the next part.
    EXPECT_EQ(std::exchange(log, {}), "step step walk. step step walk. walk! ");

    watch(State().Play(0, "idle", false));
    stage.Seconds(4);
    // Play cuts yawn off and drops the queued turn, so neither of them ever logs a completion.
    EXPECT_EQ(log, "yawn! idle. ");
    EXPECT_THROW(State().Play(0, "fly", false), Error);
    // The failed call must leave the current animation in place.
    EXPECT_EQ(skeleton->AnimationName(), "idle");
}

TEST_F(Skeleton, SkinsKeysAndPartsDecideWhatIsInFront) {
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const auto after = [&](const char* line) {
        stage.Run(line);
        stage.Frames();
        return stage.Pixel(640, 360);
    };
    EXPECT_EQ(after(""), green);
    EXPECT_EQ(after(R"(call SkeletonAnimation.skin "blue")"), blue);
    EXPECT_EQ(after(R"(call SkeletonAnimation.animation "hide")"), red);
    // Returning to idle brings blue back, so what an animation hides or reorders must not outlast
    // it. The empty name below does the same after "swap".
    EXPECT_EQ(after(R"(call SkeletonAnimation.animation "idle")"), blue);
    EXPECT_EQ(after(R"(call SkeletonAnimation.animation "swap")"), red);
    EXPECT_EQ(after(R"(call SkeletonAnimation.animation "")"), blue);
    // Part takes over from the slot "front" and draws at order -1, which puts blue behind red.
    EXPECT_EQ(after("call Part:SceneObject.active true"), red);
}

TEST(SkeletonData, MistakesAreNamed) {
    // Only the first entry spells out std::pair, as the element type is deduced from it. In the
    // first case the parent exists but is listed too late, and in the last two keys of one curve
    // share the same first number.
    for (const auto& [fields, message] : {
             std::pair{R"("bones": [{"name": "a", "parent": "b"}, {"name": "b"}])", "after its parent"},
             {R"("slots": [{"name": "a", "bone": "tail"}])", R"(no bone "tail")"},
             {R"("bones": [{"name": "a"}], "animations": {"hop": {"bones": {"a": {"y": [[1, 0], [1, 2]]}}}})",
              "animations.hop"},
         }) {
        Stage stage;
        stage.File("bad.json", fmt::format(R"({{"type": "SkeletonData", {}}})", fields));
        EXPECT_FALSE(Service<Content>().Load<SkeletonData>("bad.json"));
        EXPECT_THAT(stage.TakeErrors(), testing::AllOf(testing::HasSubstr("bad.json"), testing::HasSubstr(message)));
    }
}

} // namespace
