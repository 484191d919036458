/*
 * Checks how raising and lowering flags spreads along their links, and that the heads are enough
 * to restore the raised set. Both tests build a container from short strings of labels and links.
 * The first compares fixed cases, the second replays the heads on seeded random graphs, cycles
 * included.
 */
#include "engine/core/Random.h"
#include "game/graphs/EncounterContainer.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Quorvel;

namespace {

/// Flags named by single letters; `links` are pairs of them, as in "AB BC".
EncounterContainer& MakeFlags(Testing::Stage& stage, std::string_view labels, std::string_view links) {
    // Each entry starts with a comma and the first is cut off by substr(1), so there must be at
    // least one label and one link; on an empty string substr(1) throws.
    std::string nodes, pairs;
    for (const char label : labels)
        nodes += fmt::format(R"(,{{"type": "EncounterNodeData", "Guid": "{0}", "Label": "{0}"}})", label);
    // A pair takes three characters, two labels and a space, so "AB BC" is read at 0 and 3.
    for (std::size_t i = 0; i < links.size(); i += 3)
        pairs += fmt::format(R"(,["{}", "{}"])", links[i], links[i + 1]);
    stage.File("flags.json", fmt::format(R"({{"type": "EncounterContainer", "_nodes": [{}], "_nodeLinks": [{}]}})",
                                         nodes.substr(1), pairs.substr(1)));
    return stage.Asset<EncounterContainer>("flags.json");
}

std::string Raised(EncounterContainer& flags) {
    std::string raised;
    for (const std::string& label : flags.EncounterNames())
        raised += flags.IsRaised(label) ? label : "";
    return raised;
}

// Raising a flag also raises those that lead to it, and lowering one also lowers those it leads
// to. With "AB BC", C raises A, B and C; then b takes B and C down and leaves A. Heads may repeat:
// with "AB AC", lowering both B and C leaves A twice.
TEST(Encounters, ChangesSpreadAndTheHeadsFollow) {
    const struct {
        std::string links, changes, raised, heads; // a capital raises, a small letter lowers
    } cases[] = {
        {"AB BC", "C", "ABC", "C"},      {"AB BC", "Cb", "A", "A"},    {"AC BC DB", "C", "ABCD", "C"},
        {"AB AC", "BCb", "AC", "CA"},    {"AB AC", "BCbc", "A", "AA"}, {"AC BC", "Cc", "AB", "AB"},
        {"AB BC CA DA", "Ca", "D", "D"},
    };
    for (const auto& [links, changes, raised, heads] : cases) {
        Testing::Stage stage;
        EncounterContainer& flags = MakeFlags(stage, "ABCD", links);
        std::size_t events = 0;
        flags.StateChanged.Add(nullptr, [&] { ++events; });
        // The last change is made twice, and the repeat must raise no event, so the count equals
        // the length of changes.
        for (const char change : changes + changes.back()) {
            const std::string label(1, static_cast<char>(std::toupper(change)));
            std::isupper(change) ? flags.Raise(label) : flags.Lower(label);
        }
        std::string found;
        for (const std::string& head : flags.Heads())
            found += head;
        EXPECT_EQ(Raised(flags), raised) << links << " " << changes;
        EXPECT_EQ(found, heads) << links << " " << changes;
        EXPECT_EQ(events, changes.size());
    }
}

TEST(Encounters, OnRandomGraphsTheHeadsGiveBackExactlyTheRaisedSet) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        Testing::Stage stage;
        Engine::Random::Seed(seed);
        // The upper bound is exclusive, which keeps the labels within A to H.
        const auto anyLabel = [] { return std::string(1, static_cast<char>('A' + Engine::Random::Range(0, 8))); };
        std::string links;
        for (int count = Engine::Random::Range(1, 12); count > 0; --count)
            links += anyLabel() + anyLabel() + " ";
        EncounterContainer& flags = MakeFlags(stage, "ABCDEFGH", links);
        for (int round = 0; round < 5; ++round) {
            for (int change = 0; change < 6; ++change)
                Engine::Random::Range(0, 2) ? flags.Raise(anyLabel()) : flags.Lower(anyLabel());
            const std::string raised = Raised(flags);
            const std::vector<std::string> heads = flags.Heads();
            // The heads are copied before the reset, then raised on a cleared container. The next
            // round goes on from this rebuilt state, so its changes also test heads that came from
            // a restore.
            flags.ResetEncounters();
            for (const std::string& head : heads)
                flags.Raise(head);
            // The seed in the message is enough to build the same graph and changes again.
            ASSERT_EQ(Raised(flags), raised) << "seed " << seed;
        }
    }
}

} // namespace
