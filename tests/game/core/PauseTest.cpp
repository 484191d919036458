// A pause may come on any frame: as a door starts a scene change, as a talk begins, as the story sends the child home.

#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

/// A moment of the bundled story, reached from a scene by some lines, and the member that tells it has begun.
struct Moment {
    const char* name; // of the test
    const char* scene;
    const char* flags; // driver lines run before the scene loads
    const char* reach; // driver lines that lead to the moment
    const char* begun; // MEMBER JSON, true from the moment's first frame on
    bool endsPlay;     // the moment leads to the menus

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

const Moment Moments[] = {
    {"WorkshopDoor", "Workshop", "", R"(tap "To the garden")", "SceneManager.IsLoading true", false},
    {"GardenDoor", "Garden", R"(call InventoryManager.Receive "data/items.json#key")",
     "call Child:Transform.position [12, -1.5]\nseconds 2\ntap \"To the workshop\"", "SceneManager.IsLoading true",
     false},
    {"HatchToTheWisps", "Garden", R"(call data/story.json:EncounterContainer.Raise "Painted")",
     "call Child:Transform.position [14, -2.5]\nseconds 2\ntap \"To the wisps\"", "SceneManager.IsLoading true", false},
    {"LanternToTheEnding", "Garden", R"(call data/story.json:EncounterContainer.Raise "WispsGone")",
     R"(tap "At the lantern")", "SceneManager.IsLoading true", false},
    {"CableBoxBesideTheWorkshop", "Workshop", R"(call data/story.json:EncounterContainer.Raise "InWorkshop")",
     R"(tap "At the cable box")", "SceneManager.IsLoading true", false},
    {"TalkWithTheNeighbour", "Garden", "", "tap Neighbour", R"(Rarodo._activeSempais ["Sempai"])", false},
    {"EndOfTheStoryGoingHome", "Garden", "",
     "call SceneManager.Load \"scenes/Ending.json\"\nuntil SceneManager.IsLoading false\nframes 2",
     "SceneManager.IsLoading true", true},
};

constexpr const char* Interface = "GameManager/Interface:MenuNavigation._current";

class PauseAtAnyMoment : public testing::TestWithParam<Moment> {
protected:
    /// Plays up to the moment's lead-in, on a fresh run.
    void Approach() {
        const Moment& moment = GetParam();
        stage.Restart();
        stage.Start();
        stage.Run(fmt::format(R"(call SaveManager.SetProfile "ann"
            call GameManager.LoadProfile
            call Blackboard.AllowPauseInTimeline false
            {}
            call GameManager.EnterGame
            call SceneManager.Load "scenes/{}.json"
            until SceneManager.IsLoading false
            frames 2
            pointer touch
            {})",
                              moment.flags, moment.scene, moment.reach));
    }

    /// Frames from the lead-in to the frame in which the moment begins.
    int FramesToMoment() {
        Approach();
        const std::string begun = GetParam().begun;
        const std::string member = begun.substr(0, begun.find(' ')), value = begun.substr(begun.find(' ') + 1);
        int frames = 0;
        while (stage.Print(member) != value && frames < 120 * 60) {
            stage.Frames();
            ++frames;
        }
        EXPECT_EQ(stage.Print(member), value) << "the moment never came";
        return frames;
    }

    /// Whatever the pause did, the game comes free and answers as before.
    void ExpectTheGameToAnswer(const std::string& when) {
        SCOPED_TRACE(when);
        paused += stage.Print(Interface) == "\"Pause\"";
        try {
            Answers();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    }

    void Answers() {
        stage.Seconds(3);
        stage.Run("expect SceneManager.IsLoading false");
        if (stage.Print(Interface) == "\"Pause\"")
            stage.Run(fmt::format("tap Frame/Resume\nexpect {} \"Hud\"", Interface));
        stage.Run("until Blackboard.GameState \"None\"");
        if (GetParam().endsPlay) {
            stage.Run(fmt::format(R"(until SceneManager.ActiveScene "scenes/Menus.json"
                until SceneManager.IsLoading false
                expect {} null
                expect Pause/View:SceneObject.active false
                expect Hud/View:SceneObject.active false
                expect Menus:MenuNavigation._current "Title"
                frames 3
                tap Beat/Start
                expect Menus:MenuNavigation._current "Profiles")",
                                  Interface));
            EXPECT_EQ(Engine::Time::Scale(), 1);
            return;
        }
        stage.Run(fmt::format(R"(tap PauseButton
            expect {0} "Pause"
            expect Blackboard.GameplayPaused true
            frames 1)",
                              Interface));
        EXPECT_EQ(Engine::Time::Scale(), 0) << "the pause pauses";
        stage.Run(fmt::format(R"(pad start 1
            pad start 0
            expect {0} "Hud"
            pad start 1
            pad start 0
            expect {0} "Pause"
            tap Frame/Resume
            expect {0} "Hud"
            expect Blackboard.GameplayPaused false
            frames 1)",
                              Interface));
        EXPECT_EQ(Engine::Time::Scale(), 1);
    }

    void TearDown() override { EXPECT_EQ(stage.TakeErrors(), ""); }

    Testing::Stage stage{Testing::Stage::Bundled};
    int paused = 0; // runs in which the pause menu opened
};

TEST_P(PauseAtAnyMoment, NeverLeavesTheGameWithoutAnAnswer) {
    const int moment = FramesToMoment();
    // The finger lifts, or the start button goes down, in each frame from three before the moment to three after, as
    // far as the lead-in leaves room: a tap takes three frames.
    for (int offset = -3; offset <= 3 && !HasFailure(); ++offset) {
        if (moment + offset >= 3) {
            Approach();
            stage.Frames(moment + offset - 3);
            stage.Run("move PauseButton\npress\nrelease");
            ExpectTheGameToAnswer(fmt::format("a tap {:+d} frames from the moment", offset));
        }
        if (moment + offset >= 1) {
            Approach();
            stage.Frames(moment + offset - 1);
            stage.Run("pad start 1\npad start 0");
            ExpectTheGameToAnswer(fmt::format("the start button {:+d} frames from the moment", offset));
        }
    }
    EXPECT_GT(paused, 0) << "no pause came near the moment";
}

INSTANTIATE_TEST_SUITE_P(Story, PauseAtAnyMoment, testing::ValuesIn(Moments),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
