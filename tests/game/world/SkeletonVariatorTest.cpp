/*
 * Checks how a variator moves between animations along weighted links, after how many loops it
 * leaves one, and how it behaves when other code plays on the same track or an interaction begins.
 * The tests advance the skeleton by hand and write down one letter per second, so a whole sequence
 * can be compared as a string. Fidgets are chosen at random, so fixed patterns show them as "*",
 * and just the long run counts them by kind.
 */
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/Blackboard.h"
#include "support/Puppet.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using Quorvel::Blackboard;
using Testing::Stage;

namespace {

/// Two loops of "idle", then "yawn" or, a third as often, "turn". "rise" is a root on its own.
class Variator : public testing::Test {
protected:
    Variator() {
        stage.File("puppet.json", Testing::Puppet)
            .File("dot.svg", Testing::PuppetDot)
            .Start(R"([{"name": "Puppet", "id": "p",
          "components": [{"type": "SkeletonAnimation", "skeleton": "puppet.json", "animation": "idle"},
            {"type": "SkeletonVariator", "_skeleton": "#p", "_nodeLinks": [["a", "b"], ["a", "c"]], "_nodes": [
              {"type": "SkeletonVariatorNodeData", "Guid": "a", "Animation": "idle", "MinLoop": 2},
              {"type": "SkeletonVariatorNodeData", "Guid": "b", "Animation": "yawn", "Weight": 3},
              {"type": "SkeletonVariatorNodeData", "Guid": "c", "Animation": "turn"},
              {"type": "SkeletonVariatorNodeData", "Guid": "d", "Animation": "rise"}]}]}])");
    }

    AnimationState& State() { return stage.Get<SkeletonAnimation>().State(); }

    /// The first letter of what is playing in the middle of each second.
    std::string Watch(int seconds) {
        std::string seen;
        for (int i = 0; i < seconds; ++i) {
            // Sampling half a second in keeps clear of the boundaries, where a tiny rounding
            // difference could show either the old or the new animation.
            stage.Get<SkeletonAnimation>().Advance(0.5f);
            seen += State().Current(0)->AnimationName()[0];
            stage.Get<SkeletonAnimation>().Advance(0.5f);
        }
        return seen;
    }

    /// The same, with every fidget as "*".
    std::string Pattern(int seconds) {
        std::string seen = Watch(seconds);
        std::ranges::replace_if(
            seen, [](char letter) { return letter == 'y' || letter == 't'; }, '*');
        return seen;
    }

    Stage stage;
};

TEST_F(Variator, CountsLoopsAndChoosesByWeight) {
    EXPECT_EQ(Pattern(6), "ii*ii*");
    // Each cycle is two loops of idle and one fidget, so 1200 s hold 400 fidgets. Weights of 3 and
    // 1 split them into about 300 and 100. The standard deviation is about 8.7, so a margin of 35
    // is some four of them.
    const std::string seen = Watch(1200);
    EXPECT_NEAR(std::ranges::count(seen, 'y'), 300, 35);
    EXPECT_NEAR(std::ranges::count(seen, 't'), 100, 35);
}

TEST_F(Variator, PicksUpAgainAfterOthersHavePlayed) {
    State().Play(0, "walk", true);
    State().Play(0, "walk", true); // an interruption with no current node
    // No node plays "walk", so the variator leaves it alone instead of returning to its own
    // animations.
    EXPECT_EQ(Pattern(3), "www");
    State().Play(0, "idle", true);
    EXPECT_EQ(Pattern(1), "i");
    // One loop of idle has been counted by now. Playing it again starts the count over, so two
    // full loops come before the fidget.
    State().Play(0, "idle", true);
    EXPECT_EQ(Pattern(3), "ii*");

    State().Play(0, "rise", false); // a lone node of one loop
    Watch(3);
    // "rise" has no link to follow, yet three seconds later the track must still have something
    // running.
    EXPECT_FALSE(State().Current(0)->HasEnded());
}

TEST_F(Variator, SettlesIntoTheRootDuringAnInteraction) {
    EXPECT_EQ(Pattern(2), "ii");
    Blackboard::Instance().ChangeState(Blackboard::GameStatus::Interacting);
    // The fidget due after the second loop still plays. After it idle goes on past its two loops
    // for as long as the interaction lasts.
    EXPECT_EQ(Pattern(5), "*iiii");
    Blackboard::Instance().SetStateBusy();
    // Once the interaction is over, two loops are counted afresh before the next fidget.
    EXPECT_EQ(Pattern(3), "ii*");

    // Here the interaction begins while an animation outside the nodes plays, and it must still
    // hold idle when that comes back.
    State().Play(0, "walk", true);
    Blackboard::Instance().ChangeState(Blackboard::GameStatus::Interacting);
    State().Play(0, "idle", true);
    EXPECT_EQ(Pattern(4), "iiii");
}

} // namespace
