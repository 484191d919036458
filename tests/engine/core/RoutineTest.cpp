/*
 * Runs coroutines on a Probe and follows them frame by frame through nesting, waiting on a handle,
 * stopping, deactivation, unloading and failure. The small routines of the fixture are combined by
 * each test, and the order of their notes tells how far each of them came.
 */
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Probe;

namespace {

class RoutineTest : public testing::Test {
protected:
    RoutineTest() { stage.Add<Probe>().Start(R"([{"name": "Host", "components": [{"type": "Probe"}]}])"); }

    Probe& Host() { return stage.Get<Probe>(); }

    // The note comes before the wait, so two times give one note at the start, one a frame later,
    // and the end in the second frame. The text is taken by value because the coroutine outlives
    // the call that made it.
    Routine Tick(std::string note, int times = 1000) {
        while (times-- > 0) {
            Host().Note(note);
            co_await NextFrame();
        }
    }

    // Stops the routine it is itself running in. The code goes on up to the next wait and is not
    // resumed from there.
    Routine StopInside() {
        Host().StopRoutine("Inner");
        Host().Note("ran-on");
        co_await NextFrame();
        Host().Note("never");
    }

    Routine Fail() {
        co_await Seconds(0);
        throw Error("it broke");
    }

    Routine Then(Routine inner, std::string note) {
        co_await std::move(inner);
        Host().Note(note);
    }

    Routine After(RoutineHandle other, std::string note) {
        co_await other;
        Host().Note(note);
    }

    Testing::Stage stage;
};

// In the second frame Tick ends, and both the routine around it and the one waiting on the handle
// go on within that same frame. The handle is false from then on.
TEST_F(RoutineTest, RunsToItsFirstWaitAndThoseAwaitingItGoOnAtItsEnd) {
    const RoutineHandle first = Host().StartRoutine(Then(Tick("a", 2), "outer"));
    Host().StartRoutine(After(first, "waiter"));
    EXPECT_EQ(Probe::Take(), "a");
    stage.Frames(2);
    EXPECT_EQ(Probe::Take(), "a outer waiter");
    EXPECT_FALSE(first);
}

TEST_F(RoutineTest, StoppedFromInsideItRunsToItsNextWaitAndTakesItsWaitersAlong) {
    const RoutineHandle delay = Host().StartRoutine(Tick("a", 1));
    // The routine gets what it needs as parameters, which live in its own frame; captures would
    // live in the lambda object. Waiting for the other routine first puts the stop into a later
    // frame, when "Inner" has been started under its name.
    const auto body = [](RoutineHandle wait, Routine rest) -> Routine {
        co_await wait;
        co_await std::move(rest);
    };
    Host().StartRoutine(After(Host().StartRoutine("Inner", Then(body(delay, StopInside()), "outer")), "waiter"));
    stage.Frames(5);
    EXPECT_EQ(Probe::Take(), "a ran-on");
}

// The second "a" comes while the Probe is disabled. Activating the object again does not bring the
// routine back, so the next frame adds none.
TEST_F(RoutineTest, DisablingLeavesItRunningButDeactivatingAndUnloadingEndIt) {
    Host().StartRoutine(Tick("a"));
    Host().SetEnabled(false);
    stage.Frames();
    Host().Owner().SetActive(false);
    Host().Owner().SetActive(true);
    stage.Frames();
    EXPECT_EQ(Probe::Take(), "a a");

    Host().StartRoutine(Then(Tick("b"), "outer"));
    // Due after a second, but the scene is unloaded before that, so "late" is missing from the
    // notes.
    Host().CallAfter(1, [this] { Host().Note("late"); });
    Service<Scenes>().Load("Test", LoadMode::Single);
    stage.Seconds(2);
    EXPECT_EQ(Probe::Take(), "b b b");
}

TEST_F(RoutineTest, AFailureIsLoggedWithItsObjectAndTheFrameGoesOn) {
    // The error passes through the awaiting routine as well, which therefore does not reach its
    // note.
    Host().StartRoutine(Then(Fail(), "never"));
    Host().CallAfter(0, [this] { Host().Note("called"); });
    stage.Frames();
    EXPECT_EQ(stage.TakeErrors(), "Host: it broke\n");
    EXPECT_EQ(Probe::Take(), "called");
}

} // namespace
