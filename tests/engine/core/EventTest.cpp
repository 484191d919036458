#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Probe;
using Testing::Stage;

namespace {

TEST(Event, RunsOverTheListAsItStoodAndARemovalTakesOne) {
    Stage stage;
    stage.Add<Probe>().Start(R"([{"name": "A", "components": [{"type": "Probe"}]}])");
    Probe& probe = stage.Get<Probe>();
    Event<const std::string&> event;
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
    event->Add(owner.get(), [&, text = std::string(40, 'x')] {
        owner.reset();
        event.reset();
        calls += text.substr(0, 1);
    });
    event->Add(owner.get(), [&] { calls += "dead"; });
    event->Add(nullptr, [&] { calls += "y"; });
    event->Raise();
    EXPECT_EQ(calls, "xy");
}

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
    stage.Get<Probe>().onFire.Raise(3);
    EXPECT_EQ(Probe::Take(), "");
    stage.Run("expect Probe.number 103\nexpect Probe.other \"A\"\nexpect A:Transform.localScale [1, 2, 1]");
}

} // namespace
