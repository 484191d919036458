// Short runs by default. For long ones, set QUORVEL_MONKEY_SECONDS (game time for each place), QUORVEL_MONKEY_SEED,
// QUORVEL_KILLS and QUORVEL_LAPS.

#include "game/GameManager.h"
#include "game/core/Blackboard.h"
#include "game/core/SceneManager.h"
#include "game/saves/SaveManager.h"
#include "game/screens/profiles/ProfileEditionMenu.h"
#include "support/Monkey.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/wait.h>

#include <csignal>
#include <set>
#include <thread>

using namespace Quorvel;
using Testing::Monkey;
using Testing::Stage;

namespace {

// A variable that is set wins over the default even when it holds no number, because atoi then
// gives 0: QUORVEL_KILLS=none runs no rounds, while leaving it unset runs 6.
int Setting(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

constexpr int TheMenus = -1; // in place of a chapter

// Leaves the stage in one known state: restarted with the seed, in the menus, with the profile
// "child" loaded. A chapter is entered through its checkpoint, and the wait for loading lets
// callers act in it at once. The saves on disk outlive the restart, which the tests below depend
// on.
void Begin(Stage& stage, int chapter, unsigned seed) {
    stage.Restart(seed);
    stage.StartIn("Menus");
    stage.Run("frames 3\ncall SaveManager.SetProfile \"child\"\ncall GameManager.LoadProfile");
    if (chapter != TheMenus)
        stage.Run(fmt::format("call CheckpointLoader.LoadCheckpoint {}\nuntil SceneManager.IsLoading false", chapter));
}

/// As a player would, from the title: whatever was saved must open, in play, and come to a free state.
void ContinueFromTheTitle(Stage& stage) {
    // Pausing in timelines is turned off before play starts, so that lines of a cut-scene don't
    // wait for a button that nobody presses here.
    stage.Run(R"(call SaveManager.SetProfile "child"
                 call GameManager.LoadProfile
                 call Blackboard.AllowPauseInTimeline false
                 call InGameLauncher.PlayGame
                 until GameManager.IsInPlay true
                 until SceneManager.IsLoading false
                 until Blackboard.GameState "None"
                 expect Blackboard.GameplayPaused false)");
    EXPECT_NE(Engine::Service<Engine::Scenes>().Active().Name(), "Menus");
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

class RandomPlay : public testing::TestWithParam<int> {};

// Spends the time for one place in visits of at most 90 seconds, each with its own seed: 200
// seconds make visits of 90, 90 and 20. After each visit the game must still continue from its
// title screen.
TEST_P(RandomPlay, NothingFailsAndPlayCanAlwaysGoOn) {
    // A visit is longer than the longest wait, so a full visit can catch play that is stuck from
    // its very start.
    constexpr double Visit = 90, LongestWait = 80; // seconds
    Stage stage(Stage::Bundled);
    // Places lie 100 seeds apart and settings 10,000 apart, so runs don't share seeds while a
    // place has at most 100 visits. With the setting 2, chapter 3 starts at 20,400; the menus,
    // being -1, start at 20,000.
    unsigned seed = Setting("QUORVEL_MONKEY_SEED", 0) * 10'000 + (GetParam() + 1) * 100;
    for (double left = Setting("QUORVEL_MONKEY_SECONDS", 20); left > 0 && !HasFailure(); ++seed) {
        Begin(stage, GetParam(), seed);
        Monkey monkey(stage, seed);
        double lastFree = 0, end = std::min(left, Visit);
        while (Engine::Time::UnscaledNow() < end && !stage.GetRuntime().HasQuit() && !HasFailure()) {
            monkey.Act();
            const Blackboard& board = Blackboard::Instance();
            const bool inMenus = Engine::Service<Engine::Scenes>().Active().Name() == "Menus";
            const bool loading = GameManager::Instance()->SceneSystem()->IsLoading();
            // The wait is counted from the last moment when the player was free and nothing was
            // loading, so a chain of cut-scenes and loads counts as one wait.
            if (board.IsAvailable() && !loading)
                lastFree = Engine::Time::UnscaledNow();
            EXPECT_LT(Engine::Time::UnscaledNow() - lastFree, LongestWait) << "stuck";
            if (inMenus && !loading) {
                // Once a chapter has led back to the menus the visit ends two seconds later. The
                // min keeps the first such deadline, as later frames would only push it back, and
                // the time saved goes to another visit with a new seed.
                if (GetParam() != TheMenus) // the time is for that chapter
                    end = std::min(end, Engine::Time::UnscaledNow() + 2);
                EXPECT_TRUE(board.IsAvailable() && !board.GameplayPaused() && Engine::Time::Scale() == 1);
                EXPECT_FALSE(GameManager::Instance()->IsInPlay());
            }
            EXPECT_EQ(stage.TakeErrors(), "");
        }
        // The clock is read as the time since this visit's restart, so the loading done in Begin
        // is paid for as well.
        left -= Engine::Time::UnscaledNow();
        // The failing visit's script is kept under its seed: the first visit to chapter 3 would
        // leave monkey-400.drive.
        if (HasFailure())
            stage.Files().Write(fmt::format("monkey-{}.drive", seed), monkey.Script());

        // The visit may have ended anywhere, so the window gets its usual size back and the game
        // is told to quit before the restart.
        stage.Run("size 1280 720\nquit");
        Begin(stage, TheMenus, seed);
        ContinueFromTheTitle(stage);
        EXPECT_EQ(stage.TakeErrors(), "") << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, RandomPlay, testing::Values(TheMenus, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10));

// A forked copy of the game plays and saves until it is killed. The parent's own stage is
// untouched by that play, since the two share only the files on disk, and those are what the
// restarted game has to cope with.
TEST(Sturdiness, KilledAtAnyMomentTheProfileLoadsAndContinues) {
    Stage stage(Stage::Bundled);
    std::mt19937 random(Setting("QUORVEL_MONKEY_SEED", 0));
    for (int round = 0; round < Setting("QUORVEL_KILLS", 6) && !HasFailure(); ++round) {
        Begin(stage, round % 10, round);
        const pid_t player = fork();
        if (player == 0) {
            // The menus are left alone, where the profile might be deleted on purpose.
            try {
                for (Monkey monkey(stage, round); GameManager::Instance()->IsInPlay();) {
                    monkey.Act();
                    // The value follows the frame count and the profile is written after each act,
                    // so the kill has many chances to land in the middle of a write.
                    stage.Run("call data/variables.json#neighbourVisits:ScriptableFloat.Value " +
                              std::to_string(Engine::Time::Frame()) + "\ncall SaveManager.SaveToFile");
                }
            } catch (const std::exception&) {
                // _Exit skips destructors and exit handlers, so the copy doesn't clean up what the
                // parent still uses. The exit then fails the check for SIGKILL below.
                std::_Exit(EXIT_FAILURE);
            }
            // If play has led out of the game, the copy waits here for its kill; returning would
            // let it run on into the parent's half of the test.
            pause();
        }
        // Between 0 and 150 milliseconds. The seed repeats the delays, but how far the copy gets
        // in them depends on the machine.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 150'000));
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        stage.Restart();
        stage.StartIn("Menus");
        stage.Frames(3);
        // Each round uses the same profile, so there must be exactly one: none means that the kill
        // lost it, two that a half-made copy was taken for a profile.
        ASSERT_EQ(stage.Get<SaveManager>().Profiles().size(), 1u);
        ContinueFromTheTitle(stage);
        EXPECT_EQ(stage.TakeErrors(), "") << "round " << round;
    }
}

// The copy reports each profile through a pipe once its saving has returned. What it reported
// before the kill must be on disk afterwards, each name once.
TEST(Sturdiness, KilledWhileChildrenMakeProfilesNoneIsNamelessOrLost) {
    Stage stage(Stage::Bundled);
    std::mt19937 random(Setting("QUORVEL_MONKEY_SEED", 0));
    const std::string product = stage.DataFolder() + "/Quorvel_fear";
    int kills = 0, losses = 0, made = 0;
    for (int round = 0; round < Setting("QUORVEL_KILLS", 6) && !HasFailure(); ++round) {
        // Names start again from kid0 in each round, so the profiles of the round before have to
        // go first.
        stage.Files().Remove(product);
        stage.Restart(round);
        stage.StartIn("Menus");
        stage.Run("frames 3\ntap Beat/Start\nseconds 0.5\ntap \"Slot 1\"\nseconds 0.5");
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t player = fork();
        if (player == 0) {
            // One child after another types a name and confirms it; each one confirmed is reported.
            close(done[0]);
            try {
                auto& editor = stage.Get<ProfileEditionMenu>();
                for (int child = 0;; ++child) {
                    stage.Get<SaveManager>().EmptyProfile();
                    editor.SetPseudo(fmt::format("kid{}", child));
                    editor.SaveProfile();
                    // Reported only after SaveProfile, so a number in the pipe stands for a
                    // finished save.
                    if (write(done[1], &child, sizeof child) != sizeof child)
                        std::_Exit(EXIT_FAILURE);
                }
            } catch (const std::exception&) {
                std::_Exit(EXIT_FAILURE);
            }
        }
        // The parent must give up its writing end, or the reads below would wait forever instead
        // of meeting the end of the pipe once the copy is dead.
        close(done[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
        kill(player, SIGKILL);
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        int confirmed = 0;
        // Bytes written before the kill stay in the pipe. Reading 0, 1 and 2 gives 3 confirmed.
        for (int child = 0; read(done[0], &child, sizeof child) == sizeof child;)
            confirmed = child + 1;
        close(done[0]);
        ++kills;
        made += confirmed;

        stage.Restart();
        stage.StartIn("Menus");
        stage.Frames(3);
        std::set<std::string> names;
        bool lost = false;
        for (const Profile& profile : stage.Get<SaveManager>().Profiles()) {
            // An insert that finds the name already there reports false, so a duplicate counts as
            // a loss just as an empty name does.
            lost = lost || profile.Avatar.Name.empty() || !names.insert(profile.Avatar.Name).second;
            EXPECT_THAT(profile.Avatar.Name, testing::StartsWith("kid")) << "round " << round;
        }
        for (int child = 0; child < confirmed; ++child)
            lost = lost || !names.contains(fmt::format("kid{}", child));
        // One more than confirmed is allowed, since the kill may fall between a save and its
        // report: with 3 confirmed, kid3 may exist as well, but a fifth name may not.
        lost = lost || names.size() > static_cast<std::size_t>(confirmed) + 1;
        losses += lost;
        EXPECT_FALSE(lost) << "round " << round << ": " << confirmed << " confirmed, " << names.size() << " found";
        EXPECT_EQ(stage.TakeErrors(), "") << "round " << round;
    }
    fmt::print("{} kills while {} profiles were made: {} lost something\n", kills, made, losses);
}

TEST(Sturdiness, GoingRoundTheScenesLeavesMemoryAndObjectsFlat) {
    Stage stage(Stage::Bundled);
    Begin(stage, TheMenus, 0);
    const auto lap = [&] {
        stage.Run("call GameManager.NewGame");
        for (const char* scene : {"Garden", "Workshop", "CablePanel", "Wisps", "Ending", "Menus"}) {
            // Compared as a string, since two const char pointers would compare addresses. The
            // overlay is loaded on top of the Workshop, and the next single load replaces both.
            const bool isOverlay = scene == std::string("CablePanel");
            Engine::Service<Engine::Scenes>().Load(scene,
                                                   isOverlay ? Engine::LoadMode::Additive : Engine::LoadMode::Single);
            stage.Frames(20);
        }
        // Logged messages are taken out before measuring, so that they don't count as growth.
        stage.TakeInfos();
        stage.TakeWarnings();
        return std::pair(Engine::Context::Current().LiveObjects(), mallinfo2().uordblks);
    };
    lap(); // assets load once and stay
    lap();
    const auto [objects, bytes] = lap();
    // With 5 laps, four run here and the measured one below is the fifth after the baseline.
    // Objects must match exactly, while the heap may grow by 100,000 bytes.
    for (int count = Setting("QUORVEL_LAPS", 5); count > 1; --count)
        lap();
    const auto [objectsAfter, bytesAfter] = lap();
    fmt::print("objects: {} then {}; bytes: {} then {}\n", objects, objectsAfter, bytes, bytesAfter);
    EXPECT_EQ(objectsAfter, objects);
    EXPECT_LE(bytesAfter, bytes + 100'000);
    EXPECT_EQ(stage.TakeErrors(), "");
}

} // namespace
