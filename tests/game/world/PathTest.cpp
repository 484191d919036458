/*
 * Runs a cart along a bezier path and checks where it is, how long it takes to brake and which
 * events it raises. The fixture wires the follower's and the steps' events to a probe, so a run
 * reads as a line of words such as "start a b c stop rest". Probe::Take hands over the words noted
 * since it was last called, so each check covers its own stretch of the run.
 */
#include "engine/core/Time.h"
#include "game/world/paths/CustomPathFollower.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using Testing::Probe;

namespace {

/// A cart at the start of a straight path that is 20 long, though its points are unevenly spread.
class Path : public testing::Test {
protected:
    void SetUp() override {
        const auto note = [](const char* text) {
            return fmt::format(R"([{{"target": "#cart", "call": "Probe.Note", "with": "{}"}}])", text);
        };
        // The spline ends at 10 and the scale doubles it to 20. The steps are listed from far to
        // near, so their order in the scene can't pass for the order of travel. Steps b and c are
        // 0.001 apart, less than the cart covers in a frame, so they must be sorted by direction
        // even when passed together.
        ASSERT_TRUE(stage.Add<Probe>().Start(fmt::format(R"([
          {{"name": "Path", "id": "path", "scale": 2, "components": [{{"type": "BezierPath", "spline": [[0, 0], [1, 0], [10, 0]]}}]}},
          {{"name": "Cart", "id": "cart", "components": [{{"type": "Probe"}},
            {{"type": "CustomPathFollower", "_pathCreator": "#path", "_maxSpeed": 2, "_onStartFollow": {}, "_onStopFollow": {}, "_onStopMoving": {}}},
            {{"type": "PathSteps", "_follower": "#cart", "_steps": [{{"Distance": 10.001, "_onReached": {}}},
              {{"Distance": 10, "_onReached": {}}}, {{"Distance": 5, "_onReached": {}}}, {{"Distance": 0, "_onReached": {}}}]}}]}}])",
                                                         note("start"), note("stop"), note("rest"), note("c"),
                                                         note("b"), note("a"), note("never"))));
        stage.Frames();
    }

    Quorvel::CustomPathFollower& Cart() { return stage.Get<Quorvel::CustomPathFollower>(); }
    float X() { return Cart().GetTransform().Position().x; }

    Testing::Stage stage;
};

TEST_F(Path, ARunPassesEveryStepInItsOwnDirection) {
    Cart().FollowForward();
    stage.Seconds(4);
    // Easing in takes the first second at an average speed of 1, then three seconds at 2 follow: 1
    // + 6 = 7.
    EXPECT_NEAR(X(), 7, 0.05);
    stage.Seconds(7);
    EXPECT_EQ(Probe::Take(), "start a b c stop rest");
    // The cart is already at the end, so the follow starts and ends at once, without passing a
    // step again.
    Cart().FollowForward();
    EXPECT_EQ(Probe::Take(), "start stop rest");
    Cart().FollowBackward();
    stage.Seconds(11);
    // The step at distance 0 stays silent, although the cart ends exactly there.
    EXPECT_EQ(Probe::Take(), "start c b a stop rest");
    EXPECT_EQ(X(), 0);
}

TEST_F(Path, BrakingTakesItsShareOfTheDuration) {
    const struct {
        EaseKind kind;
        float run, braking;
    } cases[] = {{EaseKind::Linear, 1.5f, 1}, {EaseKind::Linear, 0.5f, 0.5f}, {EaseKind::OutSine, 1.5f, 1}};
    // After 1.5 s the cart is at full speed and brakes for the whole second. After 0.5 s it has
    // half its speed, so braking takes half as long. Even the longer runs stop short of the step
    // at 5, which keeps "a" out of the notes.
    for (const auto& c : cases) {
        Cart().ResetFollow();
        Cart().SetEaseOutType(c.kind);
        Cart().FollowForward();
        stage.Seconds(c.run);
        Cart().StopFollow();
        const double since = Time::Now();
        stage.Run("until CustomPathFollower._currentSpeed 0");
        EXPECT_NEAR(Time::Now() - since, c.braking, 0.04);
        EXPECT_EQ(Probe::Take(), "start stop rest");
    }
}

TEST_F(Path, ANewFollowEndsTheBraking) {
    Cart().SetEaseInDuration(0);
    Cart().FollowForward();
    Cart().StopFollow();
    Cart().FollowForward();
    stage.Seconds(2);
    // With no easing in, two seconds at speed 2 make 4. Braking left over from the first stop
    // would shorten that.
    EXPECT_NEAR(X(), 4, 0.05);

    // This listener starts a new follow from inside StopFollow, and the braking must not override
    // it: 1.5 s back at speed 2 leads from 4 to 1. No "rest" is noted, since neither braking runs
    // to its end.
    Cart().OnStopFollow.AddOnce(nullptr, [&] { Cart().FollowBackward(); });
    Cart().StopFollow();
    stage.Seconds(1.5f);
    EXPECT_NEAR(X(), 1, 0.05);
    EXPECT_EQ(Probe::Take(), "start stop start stop start");
}

TEST_F(Path, ZeroSpeedOrDurationJustStops) {
    for (const char* zeroed : {"EaseOutDuration", "MaxSpeed"}) {
        for (const EaseKind kind : {EaseKind::Linear, EaseKind::InQuad}) {
            // Puts back what the previous pass set to -1, so that one setting at a time is out of
            // range.
            stage.Run("call CustomPathFollower.MaxSpeed 2\ncall CustomPathFollower.EaseOutDuration 1");
            Cart().SetEaseOutType(kind);
            Cart().FollowForward();
            stage.Seconds(0.5f);
            const float before = X();
            stage.Run(
                fmt::format("call CustomPathFollower.{} -1\ncall CustomPathFollower.StopFollow\nframes 2", zeroed));
            // A value below zero has to act like zero: the cart stays where it was and still
            // reports both the stop and the rest.
            EXPECT_NEAR(X(), before, 1e-4) << zeroed;
            EXPECT_TRUE(Probe::Take().ends_with("stop rest")) << zeroed;
        }
    }
}

} // namespace
