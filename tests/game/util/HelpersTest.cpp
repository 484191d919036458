/*
 * Checks undo history, weighted choice, timed triggers and a string sequencer. History and the
 * weighted pickers are called directly from C++. The trigger and sequencer tests build a scene
 * from JSON, drive it through Stage and read back what the scene's own actions did to a Probe, so
 * the wiring from component to action is tested as well.
 */
#include "game/util/History.h"
#include "game/util/WeightedRandom.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Quorvel;
using Testing::Probe;
using Testing::Stage;

namespace {

TEST(History, GoesBackTheWayItCameAndWithoutRepeatsRewindsToAnEarlierValue) {
    // Undo returns the value that becomes present, or 0 once nothing is left, which ends the loop
    // below. With repeats, 1 2 3 3 2 2 unwinds as 2 3 3 2 1. Without them the second 3 adds
    // nothing and the later 2 rewinds to the first 2, leaving 1 2, so one undo gives 1.
    for (const auto& [repeats, wayBack] : {std::pair{true, "23321"}, {false, "1"}}) {
        History<int> history(repeats);
        for (const int milestone : {1, 2, 3, 3, 2, 2})
            history.Do(milestone);
        std::string undone;
        while (const int present = history.Undo())
            undone += std::to_string(present);
        EXPECT_EQ(undone, wayBack);
        EXPECT_EQ(history.Present(), 0);
    }
}

struct Weighted final : IWeighted {
    explicit Weighted(float start) : weight(start) {}
    float Weight() const override { return weight; }
    void SetWeight(float value) override { weight = value; }
    float weight;
};

TEST(WeightedRandom, ChoosesInProportionAndTheDynamicFormsNeverRepeat) {
    Stage stage;
    Weighted light(0.25f), heavy(0.75f);
    const std::vector<Weighted*> pool{&light, &heavy};
    int plain = 0, rare = 0;
    for (int i = 0; i < 4000; ++i) {
        plain += WeightedRandom::Pick(pool) == &heavy ? 1 : 0;
        // Rarity 1 turns the proportions round: heavy, with three quarters of the weight, is now
        // drawn a quarter of the time.
        rare += WeightedRandomPicker::PickByRarity(pool, 1) == &heavy ? 1 : 0;
    }
    // The standard deviation for 4000 draws at 0.75 is about 27, so a margin of 120 leaves chance
    // failures very unlikely.
    EXPECT_NEAR(plain, 3000, 120);
    EXPECT_NEAR(rare, 1000, 120);

    std::vector<float> weights{1, 1, 1}, none;
    const Weighted* lastElement = nullptr;
    // The starting values -1 and null also make the first draw fail if it finds nothing. With two
    // elements in the pool, never repeating means strict alternation.
    for (int i = 0, lastIndex = -1; i < 200; ++i) {
        const int index = WeightedRandom::PickPreventRepeat(weights);
        const Weighted* element = WeightedRandom::PickPreventRepeat(pool);
        ASSERT_NE(std::exchange(lastIndex, index), index);
        ASSERT_NE(std::exchange(lastElement, element), element);
    }
    EXPECT_EQ(WeightedRandom::PickPreventRepeat(none), -1);
    EXPECT_EQ(WeightedRandom::Pick(std::vector<Weighted*>()), nullptr);
}

TEST(Triggers, FireAfterEachWaitAndAOnceOnlyOneFiresOnce) {
    const std::string count = R"({"target": "#t", "call": "Probe.Add", "with": 1})";
    const std::string restart = R"(, {"target": "#t", "call": "TimedTrigger.StartLoop"})";
    const struct {
        // One digit for the count after each second: a delay of 2 fires at seconds 2, 4 and 6,
        // hence 011223.
        std::string trigger, more, countEachSecond;
    } cases[] = {
        {R"("TimedTrigger", "_delay": 2, "_trigger": )", "", "011223"},
        {R"("TimedTrigger", "_delay": 2, "_triggerOnce": true, "_trigger": )", "", "011111"},
        {R"("TimedTrigger", "_delay": 2, "_triggerOnce": true, "_trigger": )", restart, "011223"},
        {R"("TimedTrigger", "_delay": 2, "_startOnAwake": false, "_trigger": )", "", "000000"},
        {R"("RandomChronoTrigger", "_minChrono": 1, "_trigger": )", "", "123456"},
        {R"("RandomTimedEvent", "initialDelay": 3, "minInterval": 1, "maxInterval": 1, "onTick": )", "", "001234"},
        {R"("RandomTimedEvent", "initialDelay": 1, "_triggerOnce": true, "onTick": )", "", "111111"},
    };
    for (const auto& [trigger, more, countEachSecond] : cases) {
        Stage stage;
        // The trigger text stops just before the value of its action list, so the list and the
        // closing brackets are added here.
        stage.Add<Probe>().Start(R"([{"id": "t", "components": [{"type": "Probe"}, {"type": )" + trigger + "[" + count +
                                 more + "]}]}]");
        std::string counts;
        for (int second = 0; second < 6; ++second) {
            stage.Seconds(1);
            counts += stage.Print("Probe.number");
        }
        EXPECT_EQ(counts, countEachSecond) << trigger << more;
    }
}

TEST(StringSequencer, FailsAtTheFirstWrongPieceAndLocksAfterSuccess) {
    Stage stage;
    stage.Add<Probe>().Start(R"([{"id": "s", "components": [{"type": "Probe"},
      {"type": "StringSequencer", "_finalSequence": "abc", "_lockOnComplete": true,
       "_onComlete": [{"target": "#s", "call": "Probe.Note", "with": "yes"}],
       "_onfailed": [{"target": "#s", "call": "Probe.Note", "with": "no"}]}]}])");
    // "ac" is the first wrong text and clears what was gathered, so "ab" and "c" can then complete
    // "abc". The lock keeps the last "x" from noting another "no".
    for (const char* piece : {"a", "c", "ab", "c", "x"})
        stage.Run(fmt::format("call StringSequencer.Send \"{}\"\ncall StringSequencer.Check", piece));
    EXPECT_EQ(Probe::Take(), "no yes");
}

} // namespace
