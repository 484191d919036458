/*
 * Plays short timelines and conversation graphs on a small scene and checks what they leave
 * behind: tweens, flips and animations on an actor, the pool that lends out timeline players, and
 * graph nodes that play a random timeline or award a sticker. Play builds the scene from the
 * pieces of JSON that a test hands it; the tests then drive it by script and read positions,
 * states and notes back.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/Rarodo.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Quorvel;
using Testing::Probe;

namespace {

class Staging : public testing::Test {
protected:
    // The probe is added before any scene starts, because the actor in Play's scene has a
    // component of that type.
    Staging() { stage.Add<Probe>(); }

    /// Plays two seconds of these tracks, with an actor at the origin and a mark to its left.
    void Play(const std::string& tracks, const std::string& nodes = "") {
        // The nodes are spliced in right after node 0, so their text must begin with a comma. Node
        // 0 links to node 1, which is why the tests give their own node the Guid "1".
        ASSERT_TRUE(stage.Start(R"([
          {"name": "Actor", "id": "actor", "components": [{"type": "Probe"},
            {"type": "SkeletonAnimation", "skeleton": "skeletons/child.json", "animation": "idle"}]},
          {"name": "Home", "id": "home"}, {"name": "Mark", "id": "mark", "position": [-4, 2], "rotation": 90},
          {"name": "Show", "id": "show", "components": [{"type": "TimelineUtils", "_director": "#show"},
            {"type": "TimelineDirector", "playOnStart": true, "timeline": {"type": "Timeline", "duration": 2, "tracks": [)" +
                                tracks + R"(]}}, {"type": "DirectorManipulator"},
            {"type": "InteractionComponent", "StartNode": "#0", "_nodeLinks": [["0", "1"]],
             "_nodes": [{"type": "BasicNodeData", "Guid": "0"})" +
                                nodes + "]}]}]"));
        stage.Frames();
    }

    Engine::SkeletonAnimation& Actor() { return stage.Get<Engine::SkeletonAnimation>(); }

    Testing::Stage stage{Testing::Stage::Bundled};
};

TEST_F(Staging, ATweenGlidesAndASkipLeavesItWhereItsHalfSays) {
    Play(R"({"type": "TweenTrack", "binding": "#actor", "clips": [{"type": "TweenClip", "duration": 1,
      "startLocation": "#home", "endLocation": "#mark", "shouldTweenPosition": true, "shouldTweenRotation": true}]})");
    // Frame 30 is 0.5 seconds, half of the clip: from the origin to [-4, 2] that gives [-2, 1],
    // and half of 90 degrees gives 45.
    stage.Run("call DirectorManipulator.GotoFrame 30\ncall DirectorManipulator.HotReload 0\nexpect "
              "Show:TimelineDirector.time 0.5");
    stage.Run("expect Actor:Transform.position [-2, 1, 0]");
    EXPECT_NEAR(Actor().GetTransform().EulerAngles().z, 45, 0.01);
    // The skip passes over the rest of the clip, yet the actor must stand at its end.
    stage.Run("frames 2\ncall TimelineUtils.Skip\nexpect Actor:Transform.position [-4, 2, 0]");
}

TEST_F(Staging, AFlipLastsForItsClipUnlessKept) {
    Play(R"({"type": "SkeletonFlipTrack", "binding": "#actor", "clips": [
      {"type": "SkeletonFlipClip", "duration": 0.5, "FlipTo": "#mark"},
      {"type": "SkeletonFlipClip", "start": 1, "duration": 0.5, "template": {"flipY": true, "KeepFlipAtClipEnd": true}}]})");
    // The mark lies to the left, so x turns to -1. At 0.7 seconds the first clip is over and its
    // flip undone; the second keeps its flip in y even after the timeline's two seconds.
    stage.Run(R"(expect SkeletonAnimation.scale [-1, 1]
                 seconds 0.7
                 expect SkeletonAnimation.scale [1, 1]
                 seconds 2
                 expect SkeletonAnimation.scale [1, -1])");
}

TEST_F(Staging, AnAnimationRunsOnAtSpeedZeroFreezesInAPauseAndEndsWithItsClip) {
    Play(R"({"type": "SkeletonAnimationStateTrack", "binding": "#actor", "trackIndex": 1, "clips": [
      {"type": "SkeletonAnimationStateClip", "duration": 1,
       "template": {"animationReference": "talk", "loop": true, "dontEndWithClip": false}}]})");
    // Tells whether the animation on layer 1 advances over three frames after the line has run. It
    // needs an entry on that layer, so it can be used only while the clip lasts.
    const auto moves = [&](const std::string& line) {
        stage.Run(line);
        const float before = Actor().State().Current(1)->Time();
        stage.Frames(3);
        return Actor().State().Current(1)->Time() != before;
    };
    // At speed 0 the director's clock stands still but the animation runs on; a pause freezes the
    // animation too.
    EXPECT_TRUE(moves("call Show:TimelineDirector.speed 0"));
    EXPECT_FALSE(moves("call Show:TimelineDirector.Pause"));
    EXPECT_TRUE(moves("call Show:TimelineDirector.Play\ncall Show:TimelineDirector.speed 1"));
    stage.Seconds(1.5f);
    // The clip lasts one second and dontEndWithClip is false, so the layer has been emptied by
    // now.
    EXPECT_EQ(Actor().State().Current(1), nullptr);
}

TEST_F(Staging, ThePoolReusesPlayersAndStopsOnlyTheFirst) {
    Play("");
    const auto timeline = stage.Get<Engine::TimelineDirector>("Show").GetTimeline();
    Rarodo& pool = *Rarodo::Only();
    Engine::TimelineDirector &first = pool.PlayTimeline(timeline), &second = pool.PlayTimeline(timeline);
    Engine::TimelineDirector* next = nullptr;
    // The new play is asked for from within the stop. It gets the first player back, so a player
    // has to be free by the time its Stopped listeners run.
    first.Stopped.AddOnce(nullptr, [&] { next = &pool.PlayTimeline(timeline); });
    pool.StopTimeline(timeline);
    EXPECT_EQ(next, &first);
    EXPECT_TRUE(first.IsPlaying() && second.IsPlaying());
    stage.Seconds(3);
    // After three seconds the two-second timelines are over. Two children show that the third play
    // made no new player.
    stage.Run("expect Rarodo._activeSempais []\nexpect Timelines:SceneObject.childCount 2");
}

TEST_F(Staging, RandomTimelinesAlternate) {
    // Makes a timeline whose only effect is one note in the probe, so the order of the notes is
    // the order of the choices.
    const auto noting = [](const char* note) {
        return fmt::format(R"({{"type": "Timeline", "tracks": [{{"type": "CallTrack", "clips": [{{"type": "CallClip",
          "calls": [{{"target": "#actor", "call": "Probe.Note", "with": "{}"}}]}}]}}]}})",
                           note);
    };
    Play("", R"(, {"type": "RandomTimelineNodeData", "Guid": "1", "Timelines": [)" + noting("a") + "," + noting("b") +
                 "]}");
    // Each read must finish before the next begins. Either timeline may come first, but neither
    // may come twice running.
    for (int read = 0; read < 4; ++read)
        stage.Run("call Show:InteractionComponent.ReadGraph\nuntil Blackboard.IsAvailable true");
    EXPECT_THAT(Probe::Take(), testing::AnyOf("a b a b", "b a b a"));

    // With nothing to choose from, the read goes on past it.
    stage.Restart();
    Play("", R"(, {"type": "RandomTimelineNodeData", "Guid": "1", "Timelines": []})");
    stage.Run("call Show:InteractionComponent.ReadGraph\nexpect Blackboard.IsAvailable true");
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("no Timelines"));
}

TEST_F(Staging, AStickerIsAwardedWithOrWithoutItsFeedbackAndShownOnlyOnce) {
    // The award must not depend on its display: with the feedback disabled or destroyed the
    // sticker still counts, and the player is free at once.
    for (const std::string feedback : {"shown", "disabled", "missing"}) {
        stage.Restart();
        Play("", R"(, {"type": "StickerNodeData", "Guid": "1", "Sticker": "data/stickers.json#misty-bee"})");
        if (feedback == "disabled")
            stage.Run("call FeedbackHandler.Disable");
        if (feedback == "missing")
            Engine::Destroy(stage.Object("Feedback"));
        stage.Run("frames 1\ncall Show:InteractionComponent.ReadGraph\nexpect StickerCollection.ObtainedCount 1");
        EXPECT_EQ(stage.Print("Blackboard.IsAvailable"), feedback == "shown" ? "false" : "true");
        // The second read finds the sticker already obtained, so nothing is shown and the player
        // stays free.
        stage.Run("until Blackboard.IsAvailable true\ncall Show:InteractionComponent.ReadGraph\nexpect "
                  "Blackboard.IsAvailable true");
    }
}

} // namespace
