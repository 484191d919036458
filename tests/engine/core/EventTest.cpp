/*
 * Raises events whose handlers change the list, destroy their owner or throw, and checks which of
 * the others still run. Code handlers are added to an Event directly, while the calls of an onFire
 * come from the scene's text and find their target by id and their method by name. Probe gathers
 * notes from all its instances in one place, and taking them compares the order of calls as a
 * single string.
 */
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::HasSubstr;
using Testing::Probe;
using Testing::Stage;

namespace {

/// Fails whenever it is called.
struct Faulty final : Component {
    // Naming the operation here is what lets a scene call it as "Faulty.Fail"; code passes the
    // member pointer instead.
    static void Describe(Type<Faulty>& type) { type.Operation("Fail", &Faulty::Fail); }
    void Fail() { throw Error("out of order"); }
};

// Round 1 still calls both Notes, though the first handler has just removed one of them. Round 2
// finds the remaining Note and the handler added once, round 3 the Note alone: "1 1", "2 once",
// "3".
TEST(Event, RunsOverTheListAsItStoodAndARemovalTakesOne) {
    Stage stage;
    stage.Add<Probe>().Start(R"([{"name": "A", "components": [{"type": "Probe"}]}])");
    Probe& probe = stage.Get<Probe>();
    Event<const std::string&> event;
    // Declared before the handler, which captures it by reference and reads it when it runs, by
    // which time Add has filled it in.
    HandlerId self{};
    self = event.Add(&probe, [&] {
        event.Remove(self);
        event.Remove(&probe, &Probe::Note);
        event.AddOnce(&probe, [&] { probe.Note("once"); });
    });
    event.Add(&probe, &Probe::Note);
    event.Add(&probe, &Probe::Note);

    for (const char* round : {"1", "2", "3"})
        event.Raise(round);
    EXPECT_EQ(Probe::Take(), "1 1 2 once 3");
}

TEST(Event, AHandlerMayEndItsOwnerAndTheEventItself) {
    Stage stage;
    auto owner = std::make_unique<Object>();
    auto event = std::make_unique<Event<>>();
    std::string calls;
    // Forty characters are too long to be stored inside the string object itself, so reading the
    // text after the owner and the event are gone shows that the running handler's captures are
    // still alive.
    event->Add(owner.get(), [&, text = std::string(40, 'x')] {
        owner.reset();
        event.reset();
        calls += text.substr(0, 1);
    });
    // Its owner has ended by the time its turn comes, so it is skipped; the next handler has no
    // owner and runs even though the event is gone.
    event->Add(owner.get(), [&] { calls += "dead"; });
    event->Add(nullptr, [&] { calls += "y"; });
    event->Raise();
    EXPECT_EQ(calls, "xy");
}

// Three failures give three lines: Bell's method called directly, the standard exception of the
// ownerless handler, and Bell's method again through onFire. The notes "content" and "code" come
// after them, so neither kind of event stops at a failure.
TEST(Event, AHandlerThatFailsIsLoggedUnderItsOwnerAndTheRestAreStillCalled) {
    Stage stage;
    ASSERT_TRUE(stage.Add<Probe>().Add<Faulty>().Start(R"([
      {"name": "Bell", "id": "bell", "components": [{"type": "Faulty"}]},
      {"name": "A", "id": "a", "components": [{"type": "Probe", "onFire": [
        {"target": "#bell", "call": "Faulty.Fail"}, {"target": "#a", "call": "Probe.Note", "with": "content"}]}]}])"));
    Faulty& bell = stage.Get<Faulty>();
    Probe& probe = stage.Get<Probe>();
    Event<int> event;
    event.Add(&bell, &Faulty::Fail);
    event.Add(nullptr, [](int index) { return std::vector<int>{}.at(index); });
    event.Add(&probe, [&](int number) { probe.onFire.Raise(number); });
    // A handler may take no argument although the event passes one.
    event.Add(&probe, [&] { probe.Note("code"); });

    event.Raise(1);
    EXPECT_EQ(Probe::Take(), "content code");
    const std::string errors = stage.TakeErrors();
    EXPECT_THAT(errors, HasSubstr("Bell: out of order\n"));
    EXPECT_THAT(errors, HasSubstr("vector"));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 3) << errors;
}

// The number 103 needs both calls of Probe.Add, one given the raised 3 and the other its own 10
// and 10. The remaining calls set a reference by id and a scale whose third component reads back
// as 1.
TEST(EditorEvent, PassesItsArgumentOnUnlessGivenOthersAndSkipsWhatIsGone) {
    Stage stage;
    ASSERT_TRUE(stage.Add<Probe>().Start(R"([
      {"name": "A", "id": "a", "components": [{"type": "Probe", "onFire": [
        {"target": "#b", "call": "Probe.Note", "with": "gone"},
        {"target": "#a", "call": "Probe.Add"},
        {"target": "#a", "call": "Probe.Add", "with": [10, 10]},
        {"target": "#a", "call": "Probe.other", "with": "#a"},
        {"target": "#a", "call": "Transform.localScale", "with": [1, 2]}]}]},
      {"name": "B", "id": "b", "components": [{"type": "Probe"}]}])"));
    Destroy(stage.Object("B"));
    stage.Frames();
    // With B gone, the one Probe left to find is A's.
    stage.Get<Probe>().onFire.Raise(3);
    EXPECT_EQ(Probe::Take(), "");
    stage.Run("expect Probe.number 103\nexpect Probe.other \"A\"\nexpect A:Transform.localScale [1, 2, 1]");
}

} // namespace
