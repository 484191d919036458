/*
 * Plays music and ambiances through the sound manager and judges them by the mixed samples instead
 * of by flags. The clips are built so that a level reveals which clip sounds and, for the ramps,
 * where in it playback stands. A test starts a scene, issues play or stop calls, then listens for
 * a while, which also moves time on; successive listens therefore add up.
 */
#include "engine/store/SaveStore.h"
#include "game/sound/Jukebox.h"
#include "game/sound/SoundManager.h"
#include "support/Listening.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Quorvel;
using namespace Testing;
using testing::Each;
using testing::FloatNear;
using testing::HasSubstr;

struct Music : testing::Test {
    /// "rise" and "fall" are 4 s long, and each of their samples tells where it is.
    SoundManager& Start(const std::string& components = "") {
        // Music and ambiance share the one AudioSource of this object.
        stage.File("resources/GameManager.json", R"({"name": "GameManager", "id": "game", "components": [
            {"type": "GameManager", "_saveSystem": "#game", "_inventory": "#game", "_sceneSystem": "#game",
             "_stickers": "data/stickers.json#album", "_soundSystem": "#game"},
            {"type": "SaveManager"}, {"type": "InventoryManager"}, {"type": "SceneManager"}, {"type": "AudioSource"},
            {"type": "SoundManager", "_musicSource": "#game", "_ambianceSource": "#game"}]})");
        // At t seconds "rise" gives t / 8 and "fall" gives -t / 8, so at equal phase they cancel.
        // Their sample rates differ, so a switch that carried over a sample index instead of a
        // time would land in the wrong place.
        stage.File("rise.wav", Wav(4, 8000, [](double t) { return t / 8; }))
            .File("fall.wav", Wav(4, 22050, [](double t) { return -t / 8; }))
            .File("wind.wav", Steady(1, 0.5))
            .File("rain.wav", Steady(1, 0.25));
        EXPECT_TRUE(stage.Start(R"([{"name": "Scene", "id": "it", "components": [)" + components + "]}]"));
        return stage.Get<SoundManager>();
    }

    Ref<AudioClip> Clip(const std::string& name) { return stage.Asset<AudioClip>(name + ".wav"); }
    float LevelAfter(float seconds) { return Listen(stage, seconds).left.back(); }

    Stage stage{Stage::Game};
};

TEST_F(Music, AFadeIsAStraightRampThatTurnsRoundWhereItIs) {
    SoundManager& sound = Start();
    sound.PlayMusic(Clip("wind"), false, 1);
    const std::vector<float> ramp = Listen(stage, 1).left;
    // The start of playback gets a wider tolerance; from sample 800 on the ramp must match the
    // straight line closely.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ASSERT_NEAR(ramp[i], 0.5 * static_cast<double>(i) / MixRate, i < 800 ? 0.01 : 1e-4) << i;

    sound.StopMusic(1);
    EXPECT_NEAR(LevelAfter(0.5f), 0.25, 1e-3);
    // The fade turns round at 0.25 and climbs 0.5 per second again, so a quarter of a second later
    // it stands at 0.25 + 0.125 = 0.375.
    sound.PlayMusic(Clip("wind"), false, 1);
    const std::vector<float> back = Listen(stage, 2).left;
    EXPECT_NEAR(back[MixRate / 4], 0.375, 1e-3);
    EXPECT_EQ(back.back(), 0.5f);
    EXPECT_LT(LargestStep(back), 1e-4);
}

TEST_F(Music, ASynchronisedSwitchKeepsThePhaseToTheSample) {
    SoundManager& sound = Start(R"({"type": "AudioSource", "clip": "rise.wav"}, {"type": "ClipSynchronizer"})");
    // Separates the music's own time from the stage's. Music started now is 1 s into its 4 s loop
    // after 5 s, whereas counting from the stage's start would give 8 s, which is phase 0.
    stage.Seconds(3);
    sound.PlayMusic(Clip("rise"), true, 0);
    stage.Seconds(5);
    sound.PlayMusic(Clip("fall"), true, 1);
    EXPECT_NEAR(LevelAfter(0.5f), 0, 1e-4); // in phase, the two cancel halfway
    // 1 s + 0.5 s + 1 s makes a phase of 2.5 s, and the synchronised source must report the same.
    EXPECT_NEAR(LevelAfter(1), -2.5 / 8, 1e-4);
    stage.Run(R"(call ClipSynchronizer.SyncWithSource "scenes/Test.json#it")");
    EXPECT_NEAR(stage.Get<AudioSource>("Scene").Time(), 2.5, 1e-4);

    sound.PlayMusic(Clip("rise"), false, 0);
    EXPECT_NEAR(LevelAfter(1), 1.0 / 8, 1e-4);
    // Once the music has stopped there is no phase to follow, so even a synchronised start begins
    // at 0.
    sound.StopMusic(0);
    sound.PlayMusic(Clip("fall"), true, 0);
    EXPECT_NEAR(LevelAfter(0.5f), -0.5 / 8, 1e-4);
}

TEST_F(Music, WithADeviceALongLoadNeitherEmptiesTheQueueNorLosesThePhase) {
    SoundManager& sound = Start();
    // Giving the backlog a value makes the stage behave as if a device were playing; it holds the
    // number of frames still queued.
    std::optional<std::size_t>& backlog = stage.GetHost().GetSpeaker().backlog;
    backlog = 0;
    sound.PlayMusic(Clip("rise"), false, 0);
    stage.Frames();
    // Takes frames off the queue as a device would and fails if it would run dry. The minimum
    // keeps the unsigned subtraction from wrapping round in that case.
    const auto playFor = [&](float seconds) {
        const auto frames = static_cast<std::size_t>(seconds * MixRate);
        EXPECT_GT(*backlog, frames);
        *backlog -= std::min(*backlog, frames);
    };
    // Stands for 0.4 s of playback during which the load lets no frame run.
    Service<Scenes>().Working.Add(nullptr, [&] { playFor(0.4f); });
    Service<Scenes>().Load("Test", LoadMode::Single);
    for (int frame = 0; frame < 60; ++frame) {
        playFor(1.f / 60);
        stage.Frames();
    }
    // The longer queue built up for the load has drained again within a second of ordinary frames.
    EXPECT_LT(*backlog, MixRate / 10u);

    backlog.reset();
    const float before = LevelAfter(0.1f);
    sound.PlayMusic(Clip("fall"), true, 0);
    EXPECT_NEAR(LevelAfter(0.4f), -before - 0.4 / 8, 1e-4);
}

TEST_F(Music, TheJukeboxResumesWhatWasSavedAndOnlyThat) {
    // Saved index, music already playing, music expected. Index 1 is "fall" and replaces "wind",
    // which is not in the library, but leaves "rise", which is. -1 starts nothing, and 7, past the
    // end, changes nothing.
    for (const auto& [saved, before, after] :
         {std::tuple(1, "", "fall"), {1, "wind", "fall"}, {1, "rise", "rise"}, {-1, "", ""}, {7, "wind", "wind"}}) {
        stage.Restart();
        SoundManager& sound =
            Start(R"({"type": "Jukebox", "_availableMusics": ["rise.wav", "fall.wav"], "_playOnStart": true})");
        auto& jukebox = stage.Get<Jukebox>();
        const SaveAdapter adapter = Service<SaveStore>().AdapterOf(jukebox);
        adapter.ReadComponent(Value::Record().Set("_playingIndex", saved), jukebox);
        if (*before)
            sound.PlayMusic(Clip(before), false, 0);
        stage.Seconds(2);
        EXPECT_EQ(sound.ActiveMusicClip() ? sound.ActiveMusicClip()->Name() : "", after) << saved << before;
        // The index is written back as it was read, even the one out of range.
        EXPECT_EQ(adapter.WriteComponent(jukebox), Value::Record().Set("_playingIndex", saved));
    }
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST_F(Music, SuspendingRemembersTheMusicAndStoppingForgetsIt) {
    Start(R"({"type": "Jukebox", "_availableMusics": ["wind.wav"]})");
    stage.Run("call Jukebox.PlaySyncImmediate \"wind.wav\"");
    for (const char* pause : {"0.5", "3"}) {
        stage.Run(fmt::format("call Jukebox.Suspend\nseconds {}\ncall Jukebox.ReplaySync", pause));
        EXPECT_EQ(LevelAfter(2), 0.5f);
    }
    stage.Run("call Jukebox.Stop\nseconds 2\ncall Jukebox.ReplayUnsync");
    EXPECT_EQ(LevelAfter(2), 0);
    // A clip from outside the library still plays, but is recorded as -1, the index that resumes
    // nothing.
    stage.Run("call Jukebox.PlayUnsync \"rain.wav\"\nexpect Jukebox._playingIndex -1");
    EXPECT_EQ(LevelAfter(2), 0.25f);
    EXPECT_THAT(stage.TakeWarnings(), HasSubstr("not in it's library (rain)"));
}

TEST_F(Music, AnAmbianceThatTwoScenesShareCarriesOn) {
    Start(R"({"type": "AmbiancePlayer", "_startClip": "wind.wav", "_playOnStart": true})");
    stage.Seconds(2);
    Service<Scenes>().Load("Test", LoadMode::Single);
    // A gap would drop below 0.48, and the reloaded scene's player starting a second copy would
    // reach 1.
    EXPECT_THAT(Listen(stage, 3).left, Each(FloatNear(0.5f, 0.02f)));
}

TEST_F(Music, AmbiancesStackAndAPlayerStopsOnlyItsOwn) {
    SoundManager& sound = Start(R"({"type": "AmbiancePlayer", "_startClip": "wind.wav", "_playOnStart": true})");
    stage.Frames();
    // The scene's player already holds ambiance 0, so this one gets 1, and the two add up to 0.5 +
    // 0.25.
    EXPECT_EQ(sound.PlayAmbiance(Clip("rain"), 0), 1);
    EXPECT_EQ(LevelAfter(2), 0.75f);
    sound.StopAmbiance(0, 0);
    sound.StopAmbiance(1, 0);
    // 9 was never handed out, and stopping it does nothing.
    sound.StopAmbiance(9, 0);
    EXPECT_EQ(sound.PlayAmbiance(Clip("rain"), 0), 0);
    // The rain now has number 0, which the scene's player held before. Disabling that player must
    // not stop it.
    stage.Object("Scene").SetActive(false);
    EXPECT_EQ(LevelAfter(2), 0.25f);
}

} // namespace
