/*
 * Checks how characters walk, follow, and use things, by pointer, by gamepad and by story graph.
 * The fixture builds one field with a child and a fox, and each test calls Start before touching
 * either, since that is what fills the two references. Tests then send input or call the
 * controllers, let time pass, and look at positions, animation or the notes a Probe collected. The
 * shared Blackboard says whether the game is free, busy or paused, and much of the behaviour here
 * depends on it.
 */
#include "game/core/Blackboard.h"
#include "game/interactions/gamepad/InteractionDetector.h"
#include "game/world/characters/CharacterFollower.h"
#include "game/world/steering/ClickController.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Quorvel;
using Testing::Probe;
using Testing::Stage;

namespace {

/// The story's child at the origin of an open field, 100 px a unit, and the fox at (-3, 0).
class Characters : public testing::Test {
protected:
    // The scene's list already ends in a comma, so there must be something to follow it; the
    // default is an empty object. Several extra objects can be passed as one string, separated by
    // commas.
    void Start(const std::string& more = R"({"name": "Nothing"})") {
        ASSERT_TRUE(stage.Add<Probe>().Start(R"([
          {"name": "Field", "id": "field", "components": [{"type": "Camera", "halfHeight": 3.6}, {"type": "Probe"},
            {"type": "NavMesh", "outline": [[-20, -20], [20, -20], [20, 20], [-20, 20]]}]},
          {"template": "templates/characters/Steering.json"},
          {"template": "templates/characters/Child.json", "id": "child"},
          {"template": "templates/characters/Companion.json", "id": "fox", "position": [-3, 0],
           "overrides": {"SkeletonEventHandler": {"skeletonAnimation": "#child/model"}}},
          {"name": "East", "id": "east", "position": [4, 0]}, {"name": "North", "id": "north", "position": [4, 3]},)" +
                                             more + "]"));
        child = stage.Get<PlayerController>("Child");
        fox = stage.Get<PlayerController>("Companion");
    }

    /// A graph that walks the character east, then north.
    static std::string Errand(const char* who) {
        // The doubled braces come out of fmt as single ones, and {0} puts the same controller into
        // both move nodes.
        return fmt::format(
            R"({{"name": "Errand", "components": [{{"type": "InteractionComponent", "StartNode": "#start",
          "_nodes": [{{"type": "BasicNodeData", "Guid": "start"}},
            {{"type": "MoveToNodeData", "Guid": "first", "Controller": "{0}", "Destination": "#east"}},
            {{"type": "MoveToNodeData", "Guid": "second", "Controller": "{0}", "Destination": "#north"}}],
          "_nodeLinks": [["start", "first"], ["first", "second"]]}}]}})",
            who);
    }

    /// Something to use, which notes its name when it is.
    static std::string Hotspot(const char* name, float x, float y) {
        // The graph has nothing but its start node, so it completes as soon as it is read and
        // leaves the name in the field's Probe.
        return fmt::format(
            R"({{"template": "templates/Hotspot.json", "name": "{0}", "position": [{1}, {2}], "overrides": {{
          "ActorInteraction": {{"StartNode": "#start", "_nodes": [{{"type": "BasicNodeData", "Guid": "start"}}],
            "_onComplete": [{{"target": "#field", "call": "Probe.Note", "with": "{0}"}}]}}}}}})",
            name, x, y);
    }

    // Compares only x and y, with a little room for where a walk comes to rest.
    static bool IsAt(Ref<PlayerController> who, Vec2 place) {
        return glm::distance(Vec2(who->GetTransform().Position()), place) < 0.02f;
    }

    // The Probe is looked up when the callback runs. The text is kept as a pointer, so pass
    // literals, which outlive the travel.
    PlayerController::Callback Noting(const char* text) {
        return [this, text] { stage.Get<Probe>().Note(text); };
    }

    Stage stage{Stage::Bundled};
    Ref<PlayerController> child, fox;
};

TEST_F(Characters, ATapWalksTurnsAndComesToRestButOnlyWhileTheGameIsFree) {
    Start();
    // The tap is 200 pixels left and 100 above the middle, which is (-2, 1). The scale of -1 shows
    // the child turned left, and the controller switches itself off once at rest.
    stage.Run(R"(frames 1
      tap 440 260
      frames 5
      expect Child/Model:SkeletonAnimation.animation "walk"
      seconds 1
      expect Child/Model:SkeletonAnimation.animation "idle"
      expect Child/Model:SkeletonAnimation.scale [-1, 1]
      expect Child:PlayerController.enabled false)");
    EXPECT_TRUE(IsAt(child, {-2, 1}));

    int points = 0;
    ClickController::Current()->OnInputReceived.Add(nullptr, [&] { ++points; });
    Blackboard::Instance().SetStateBusy();
    // The press is not released, so the same hold is ignored while the game is busy and starts to
    // count when it is free again, at about ten points a second.
    stage.Run("press\nseconds 1");
    EXPECT_EQ(points, 0);
    Blackboard::Instance().SetStateNone();
    stage.Seconds(1);
    EXPECT_NEAR(points, 9, 1);
}

TEST_F(Characters, EachTravelEndsInOneCallback) {
    Start();
    // An outcome lists the callbacks in the order they came: the child goes 1 unit and the fox 2,
    // so undisturbed the child finishes first. A new move or a deactivation drops the old travel.
    // Busy cancels only the child, while a pause cancels both. Nothing in the loop lifts the
    // pause, so that case has to stay last.
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[] {}, "child.finish fox.finish"},
        {[&] { child->MoveTo(Vec3(0)); }, "child.drop fox.finish"},
        {[&] { fox->Owner().SetActive(false), fox->Owner().SetActive(true); }, "fox.drop child.finish"},
        {[] { Blackboard::Instance().SetStateBusy(); }, "child.cancel fox.finish"},
        {[] { Blackboard::Instance().SetGameplayPaused(true); }, "child.cancel fox.cancel"},
    };
    for (const auto& [disturb, outcome] : endings) {
        Blackboard::Instance().SetStateNone();
        stage.Frames();
        child->MoveTo(child->GetTransform().Position() + Vec3(1, 0, 0), Noting("child.finish"), Noting("child.cancel"),
                      Noting("child.drop"));
        fox->MoveTo(fox->GetTransform().Position() + Vec3(2, 0, 0), Noting("fox.finish"), Noting("fox.cancel"),
                    Noting("fox.drop"));
        stage.Frames(2);
        disturb();
        stage.Seconds(1);
        // Time for a stray callback to appear: a second one from the same travel would make the
        // outcome longer.
        child->SetEnabled(true);
        stage.Frames(2);
        EXPECT_EQ(Probe::Take(), outcome);
    }
}

TEST_F(Characters, MoveNodesAlwaysLetTheirGraphGoOn) {
    Start(Errand("#child"));
    // The end is where the child should stand after three seconds. Cancelling or asking for
    // another move still leads to the last node's place, while stopping the graph or losing the
    // agent leaves the child at the origin. The agent is not enabled again, so that case comes
    // last.
    const std::pair<const char*, Vec2> disturbances[] = {
        {"", {4, 3}}, // before the controller has even started
        {"call Child:PlayerController.CancelTravel", {4, 3}},
        {"call Child:PlayerController.RequestMove [9, 9]", {4, 3}},
        {"call Errand:InteractionComponent.StopRead", {0, 0}},
        {"call Child:NavAgent.enabled false", {0, 0}},
    };
    for (const auto& [line, end] : disturbances) {
        child->GetTransform().SetPosition(Vec3(0));
        stage.Run("call Errand:InteractionComponent.ReadGraph");
        stage.Run(line);
        stage.Seconds(3);
        // However the walk ended, the graph must have given the game back, or the player could do
        // nothing more.
        EXPECT_TRUE(Blackboard::Instance().IsAvailable()) << line;
        EXPECT_TRUE(IsAt(child, end)) << line;
        EXPECT_EQ(PlayerController::Current(), child.Get());
    }
}

TEST_F(Characters, OnlyItsOwnReleaseTakesThePointerFromACharacter) {
    Start();
    stage.Frames();
    // The fox was not the current character, so neither its release nor its destruction may take
    // control from the child.
    fox->SetControlledByPlayer(false);
    Destroy(fox->Owner());
    child->SetControlledByPlayer(true); // it was current already, and stays controlled
    EXPECT_TRUE(child->ControlledByPlayer());
    EXPECT_EQ(PlayerController::Current(), child.Get());
    stage.Run("frames 1\ntap 740 360\nseconds 1");
    EXPECT_TRUE(IsAt(child, {1, 0}));
    child->SetControlledByPlayer(false);
    // This would lead to (3, 0) if the child still listened.
    stage.Run("tap 940 360\nseconds 1");
    EXPECT_TRUE(IsAt(child, {1, 0}));
}

TEST_F(Characters, TheCompanionCatchesUpStandsBehindAndStopsWhenItIsPlayed) {
    Start();
    auto& follower = stage.Get<CharacterFollower>();
    follower.Follow(child);
    stage.Seconds(1);
    // The fox stops 1.5 behind the child, who faces right, and the follower then switches itself
    // off.
    EXPECT_TRUE(IsAt(fox, {-1.5f, 0}));
    EXPECT_FALSE(follower.IsEnabled());

    // Turning the child moves "behind" to the other side. The fox has to go there although its
    // follower was off and the game is busy.
    child->SetCurrentDirection({-1, 0});
    Blackboard::Instance().SetStateBusy();
    stage.Seconds(1);
    EXPECT_TRUE(IsAt(fox, {1.5f, 0}));
    EXPECT_EQ(stage.Print("Companion/Model:SkeletonAnimation.scale"),
              stage.Print("Child/Model:SkeletonAnimation.scale"));

    fox->SetControlledByPlayer(true);
    EXPECT_FALSE(follower.IsFollowing());
    EXPECT_FALSE(child->ControlledByPlayer());
}

TEST_F(Characters, TheStickWalksAtFullSpeedHoweverFarItIsPushed) {
    Start();
    stage.Run("frames 1\npad leftStick 0.4 0\nframes 59\npad leftStick 0 0\nseconds 1");
    // A push of 0.4 for about a second covers the full 4 units; a speed scaled by the stick would
    // give about 1.6.
    EXPECT_NEAR(child->GetTransform().Position().x, 4, 0.1f);
    Blackboard::Instance().SetGameplayPaused(true);
    // The stick stays pushed through the pause, so the child sets off when it ends without any new
    // input.
    stage.Run("pad leftStick 0 1\nseconds 1");
    EXPECT_FALSE(child->IsMoving());
    Blackboard::Instance().SetGameplayPaused(false);
    stage.Frames(2);
    EXPECT_TRUE(child->IsMoving());
}

TEST_F(Characters, AnActorIsWalkedUpToAndFacedUnlessThePlayerChangesTheirMind) {
    Start(Hotspot("Well", 4, 0) + R"(, {"template": "templates/characters/Neighbour.json", "position": [-5, 1],
      "overrides": {"ActorInteraction": {"StartNode": "#start", "_nodes": [{"type": "BasicNodeData", "Guid": "start"}]},
                    "model:SkeletonAnimation": {"scale": [-2, 2]}}})");
    // The second tap, at the origin, comes a third of a second into the walk, so the well must not
    // be used on a later arrival.
    stage.Run("frames 1\ntap Well\nframes 20\ntap 640 360\nseconds 2");
    EXPECT_EQ(Probe::Take(), "");
    stage.Run("tap Well\nseconds 2");
    EXPECT_EQ(Probe::Take(), "Well");
    // Already beside the well, the child uses it on the press, before any release.
    stage.Run("move Well\npress");
    EXPECT_EQ(Probe::Take(), "Well");

    // The neighbour turns towards the child by the sign of its scale alone; its size of 2 is kept.
    stage.Run("release\ntap Neighbour\nseconds 3\nexpect Neighbour/Model:SkeletonAnimation.scale [2, 2]");
    EXPECT_LT(child->CurrentDirection().x, 0);
}

TEST_F(Characters, TheDetectorCyclesThroughWhatIsInRange) {
    Start(Hotspot("A", -1, 0) + "," + Hotspot("B", 0, 0.5f) + "," + Hotspot("C", 1, 0) +
          R"(, {"name": "Rock", "tag": "Interactable", "components": [{"type": "BoxCollider"}]})");
    // Three frames give the detector time to notice the change before the selection is read.
    const auto selectedAfter = [&](const std::string& lines) {
        stage.Run(lines + "\nframes 3");
        return stage.Print("InteractionDetector.SelectedInteractible");
    };
    // The rock has the tag but nothing to interact with, so it draws a warning and is left out of
    // the count of 3.
    EXPECT_EQ(selectedAfter("frames 1\npad buttonSouth 1"), R"("A")");
    EXPECT_THAT(stage.TakeWarnings(), testing::HasSubstr("Rock"));
    EXPECT_EQ(stage.Print("Marker/Count:Label.text"), R"("3")");
    // Going back from A wraps round to C. Four steps on from there pass A and B and C and end on
    // A.
    EXPECT_EQ(selectedAfter("pad leftShoulder 1"), R"("C")");
    EXPECT_EQ(selectedAfter("call InteractionDetector.Cycle 4"), R"("A")");
    EXPECT_EQ(selectedAfter("call A:SceneObject.active false"), R"("C")");

    const SceneObject& marker = stage.Get<InteractionDetector>().Marker().Owner();
    // The marker stands 2 units above the selected C at (1, 0).
    EXPECT_EQ(marker.GetTransform().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(selectedAfter("call Blackboard.SetStateBusy"), "null");
    EXPECT_FALSE(marker.IsActive());
    EXPECT_EQ(selectedAfter("call Blackboard.SetStateNone"), R"("B")");
    stage.Run("pad buttonWest 1\nseconds 1");
    EXPECT_EQ(Probe::Take(), "B");
    // Moving the pointer clears the selection, although B is still in range.
    EXPECT_EQ(selectedAfter("move 5 5"), "null");
}

} // namespace
