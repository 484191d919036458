/*
 * Plays two-second timelines on a test stage and compares the words their tracks leave behind.
 * Clip, Notes and Calls build JSON tracks, Timelines::Play puts them into a scene and starts its
 * director, and the note mixer and call clips then write to one Probe. Probe::Take hands over
 * those words and empties the notes, so each check sees what happened since the one before. The
 * last test does without a director and drives an AnimationMixer by hand.
 */
#include "engine/timeline/AnimationMixer.h"
#include "engine/timeline/PlainTracks.h"
#include "game/cinematics/TimelineMixerBase.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::HasSubstr;
using Testing::Probe;
using Testing::Stage;

/// Notes the start and the end of its clips, and can jump over one or hold the timeline after it.
struct NoteClip final : TimelineClip {
    bool CanBlend() const override { return true; }
};

// Turns the start and end of clips into notes. A clip's name also chooses its behaviour: "jump"
// moves the director's time and "hold" stops its speed, so a test picks either by naming a clip.
class NoteMixer final : public Quorvel::TimelineMixerBase<Probe, ClipPlayable> {
    void StartClip() override {
        const std::string& name = _currentBehaviour->Clip().Name();
        _binding->Note(name);
        // The time moves on by the clip's whole length, so a jump clip of 0.6 seconds passes over
        // the span it covers.
        if (name == "jump")
            _director->SetTime(_director->Time() + static_cast<float>(_currentBehaviour->Duration()));
    }
    void ReadClip() override {}
    // With a "hold" clip that lasts to the end of the timeline, the speed is 0 before the director
    // can stop, so it waits there.
    void EndClip() override {
        _binding->Note("end");
        if (_currentBehaviour->Clip().Name() == "hold")
            _director->SetSpeed(0);
    }
};

struct NoteTrack final : TrackOf<NoteClip> {
    std::unique_ptr<TrackMixer> CreateMixer() override { return std::make_unique<NoteMixer>(); }
    // A steering track acts before the others, wherever it stands in the list, so they already
    // know of its jump.
    bool SteersTime() const override { return Name() == "steering"; }
};

// The doubled braces are how fmt writes a single one. No comma follows the object, so callers put
// commas between clips.
std::string Clip(const std::string& name, double start, double duration) {
    return fmt::format(R"({{"type": "NoteClip", "name": "{}", "start": {}, "duration": {}}})", name, start, duration);
}

std::string Notes(const std::string& clips, const std::string& name = "notes") {
    return fmt::format(R"({{"type": "NoteTrack", "name": "{}", "binding": "#actor", "clips": [{}]}})", name, clips);
}

// Makes one clip per time, each noting "@" and that time: 0.5 gives "@0.5", and 2 gives "@2", as
// fmt writes a whole double without a fraction.
std::string Calls(std::initializer_list<double> times) {
    std::string clips;
    for (const double time : times)
        clips += fmt::format(R"({}{{"type": "CallClip", "start": {}, "calls": [
            {{"target": "#actor", "call": "Probe.Note", "with": "@{}"}}]}})",
                             clips.empty() ? "" : ",", time, time);
    return R"({"type": "CallTrack", "clips": [)" + clips + "]}";
}

struct Timelines : testing::Test {
    /// Two seconds of these tracks, playing.
    TimelineDirector& Play(const std::string& tracks) {
        // The JSON below names these types, so they are added before Start reads it.
        stage.Add<Probe>().Add<NoteClip>().Add<NoteTrack>();
        // EXPECT rather than ASSERT, which returns without a value and so cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(stage.Start(R"([
            {"name": "Actor", "id": "actor", "components": [{"type": "Probe"}, {"type": "SpriteRenderer"}],
             "children": [{"name": "Hat", "id": "hat", "position": [0, 5, 7]}]},
            {"name": "Director", "id": "director", "components": [{"type": "TimelineDirector",
                "onStopped": [{"target": "#actor", "call": "Probe.Note", "with": "stopped"}],
                "timeline": {"type": "Timeline", "duration": 2, "tracks": [)" +
                                tracks + "]}}]}]"));
        stage.Get<TimelineDirector>().Play();
        return stage.Get<TimelineDirector>();
    }

    Stage stage;
};

// Clips a and b overlap from 0.2 to 0.6 and weigh the same at 0.4, so a is active at 0.38 and b at
// 0.48. Neither that change nor b touching c at 1 writes an "end"; the gap from 1.2 to 1.5 does.
TEST_F(Timelines, TheHeaviestClipIsActiveAndOnlyAGapEndsOne) {
    Play(Notes(Clip("a", 0, 0.6) + "," + Clip("b", 0.2, 0.8) + "," + Clip("c", 1, 0.2) + "," + Clip("d", 1.5, 0.5)));
    stage.Seconds(0.38f);
    EXPECT_EQ(Probe::Take(), "a");
    stage.Seconds(0.1f);
    EXPECT_EQ(Probe::Take(), "b");
    stage.Seconds(3);
    EXPECT_EQ(Probe::Take(), "c end d end stopped");
}

// The clip ends at 2 together with the timeline, and its mixer sets the speed to 0, so "stopped"
// waits for SetSpeed(1). Evaluate up to the duration finishes at once, though the speed is 0
// before it and the mixer sets it to 0 again.
TEST_F(Timelines, SpeedZeroWaitsEvenAtTheEndButASkipDoesNot) {
    auto& director = Play(Notes(Clip("hold", 1, 1)));
    stage.Seconds(5);
    EXPECT_EQ(Probe::Take(), "hold end");
    director.SetSpeed(1);
    stage.Frames();
    EXPECT_EQ(Probe::Take(), "stopped");

    director.Play();
    stage.Seconds(1.5f);
    director.SetSpeed(0);
    director.Evaluate(director.Duration());
    EXPECT_EQ(Probe::Take(), "hold end stopped");
}

// The jump covers 0.505 to 1.105, so the calls at 0.505 and 1 and the clip "inside" leave no note,
// while the call at 1.105 does. With 0.6 seconds jumped, 1.45 seconds of play are enough to pass
// 2. In a skip the jump is noted even before "@0", as the steering track goes first.
TEST_F(Timelines, NothingOfASpanThatIsJumpedOverHappensWhetherPlayedOrSkipped) {
    auto& director = Play(Notes(Clip("inside", 0.505, 0.6)) + "," + Calls({0, 0.505, 1, 1.105, 2}) + "," +
                          Notes(Clip("jump", 0.505, 0.6), "steering"));
    stage.Seconds(1.45f);
    EXPECT_EQ(Probe::Take(), "@0 jump end @1.105 @2 stopped");
    director.Play();
    director.Evaluate(2);
    EXPECT_EQ(Probe::Take(), "jump end @0 @1.105 @2 stopped");
}

// The clip without a start begins at 0 and the one listed before it at 1. The later clip moves
// just the hat, so colour and number must keep their last values. Keys with two parts leave z at
// 7.
TEST_F(Timelines, ASkipLeavesWhatPlayingLeaves) {
    auto& director = Play(R"(
        {"type": "ActivationTrack", "binding": "#hat", "clips": [{"type": "ActivationClip", "start": 1, "duration": 1}]},
        {"type": "AnimationTrack", "binding": "#actor", "clips": [
            {"type": "AnimationTrackClip", "start": 1, "animation": {"type": "AnimationClip", "curves": [
                {"object": "Hat", "field": "Transform.localPosition", "keys": [[0, [4, 0]], [0.5, [6, 2]]]}]}},
            {"type": "AnimationTrackClip", "animation": {"type": "AnimationClip", "curves": [
                {"object": "Hat", "field": "Transform.localPosition", "keys": [[0, [0, 0]], [1, [4, 0]]]},
                {"field": "SpriteRenderer.color", "keys": [[0, "#000000"], [1, "#ff0000"]]},
                {"field": "Probe.number", "keys": [[0, 1], [0.75, 9]]}]}}]})");
    const auto expectEnd = [&] {
        stage.Run(R"(expect Hat:Transform.localPosition [6, 2, 7]
                     expect Hat:SceneObject.active true
                     expect SpriteRenderer.color "#ff0000"
                     expect Probe.number 9
                     expect TimelineDirector.state "Stopped")");
    };
    stage.Seconds(3);
    expectEnd();

    // Evaluating a stopped director back to 0.5 must undo the end: the hat is halfway to [4, 0]
    // and inactive again, and the number is still 1, since it holds its key until 0.75 instead of
    // blending.
    director.Evaluate(0.5);
    stage.Run(R"(expect Hat:Transform.localPosition [2, 0, 7]
                 expect Hat:SceneObject.active false
                 expect SpriteRenderer.color [0.5, 0, 0, 1]
                 expect Probe.number 1)");
    director.Play();
    director.Evaluate(2);
    expectEnd();
}

TEST_F(Timelines, ItCanBeRestartedSkippedAndStoppedFromInsideItself) {
    auto& director =
        Play(Calls({0.5}) + R"(, {"type": "CallTrack", "clips": [{"type": "CallClip", "start": 1, "calls": [
        {"target": "#director", "call": "TimelineDirector.Evaluate", "with": 2}]}]},)" +
             Calls({1.5}));
    director.Stopped.AddOnce(nullptr, [](TimelineDirector& same) { same.Play(); });
    stage.Seconds(1.1f);
    EXPECT_EQ(Probe::Take(), "@0.5 @1.5 stopped");
    EXPECT_TRUE(director.IsPlaying());
    stage.Seconds(0.6f);
    director.Owner().SetActive(false);
    EXPECT_EQ(Probe::Take(), "@0.5 stopped");
    EXPECT_EQ(stage.TakeErrors(), "");
}

// The five paused seconds add nothing to the time. Rebuild makes the clip under the current time
// start anew, hence the second "a", but the call at 0.25 lies behind and is not repeated.
TEST_F(Timelines, PausingAndRebuildingKeepTheTime) {
    auto& director = Play(Notes(Clip("a", 0, 2)) + "," + Calls({0.25}));
    stage.Frames(31);
    director.Pause();
    stage.Seconds(5);
    director.Rebuild();
    director.Play();
    stage.Frames();
    EXPECT_NEAR(director.Time(), 0.5, 1e-4);
    EXPECT_EQ(Probe::Take(), "a @0.25 a");
}

// The hat has no Probe, so the track has nothing to act on; one bad track must not keep the
// director from reaching its end.
TEST_F(Timelines, AWrongBindingIsLoggedAndTheTimelineStillEnds) {
    Play(R"({"type": "NoteTrack", "binding": "#hat", "clips": [)" + Clip("a", 0, 2) + "]}");
    stage.Seconds(2.1f);
    EXPECT_EQ(Probe::Take(), "stopped");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("\"Hat\", which is no Probe"));
}

// The director plays before the room is loaded, and a binding not yet there does not stop it. Four
// frames are far from two seconds, so "stopped" can come from nothing but the unloading.
TEST_F(Timelines, ItStopsWhenASceneThatItBindsUnloads) {
    stage.File("scenes/Room.json", R"({"objects": [{"name": "Lamp", "id": "lamp"}]})");
    auto& scenes = Service<Scenes>();
    auto& director = Play(R"({"type": "ActivationTrack", "binding": "scenes/Room.json#lamp"})");
    scenes.Load("Room", LoadMode::Additive);
    stage.Frames(3);
    EXPECT_TRUE(director.IsPlaying());
    scenes.Unload(*scenes.Find("Room"));
    stage.Frames();
    EXPECT_EQ(Probe::Take(), "stopped");
}

// With the time scale at 0, the clips still advance. After 1.1 seconds both hold their last key,
// and the weights give 0.75 * (8, 0) + 0.25 * (0, 4) = (6, 1).
TEST_F(Timelines, AStandAloneMixerBlendsClipsOnUnscaledTime) {
    stage.File("clips.json", R"([
        {"type": "AnimationClip", "id": "in", "curves": [{"field": "Transform.localPosition", "keys": [[0, [0, 0]], [1, [8, 0]]]}]},
        {"type": "AnimationClip", "id": "out", "curves": [{"field": "Transform.localPosition", "keys": [[0, [0, 4]]]}]}])");
    stage.Start(R"([{"name": "Panel"}])");
    Time::SetScale(0);
    AnimationMixer mixer(stage.Object("Panel"), 2);
    mixer.Connect(0, stage.Asset<AnimationClip>("clips.json#in"));
    mixer.Connect(1, stage.Asset<AnimationClip>("clips.json#out"));
    mixer.SetWeight(0, 0.75f);
    mixer.SetWeight(1, 0.25f);
    mixer.Play();
    stage.Seconds(0.9f);
    EXPECT_FALSE(mixer.IsDone(0));
    stage.Seconds(0.2f);
    EXPECT_TRUE(mixer.IsDone(0));
    EXPECT_EQ(stage.Object("Panel").GetTransform().LocalPosition(), Vec3(6, 1, 0));
}

} // namespace
