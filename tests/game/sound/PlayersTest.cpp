/*
 * Runs the smaller sound components on one source and measures volume, pan and the mixed signal.
 * Commands start or stop a component, then listening moves time on and returns the last level, so
 * the figures within a test build on one another. The three clips differ only in level, which
 * tells from a single sample which of them is heard. Events from the components are collected by a
 * probe on the same object.
 */
#include "engine/audio/AudioSource.h"
#include "game/sound/AudioUtils.h"
#include "support/Listening.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

struct SoundPlayers : testing::Test {
    /// These components beside a source, and a listener to move about.
    AudioSource& Start(const std::string& components) {
        // Each lasts 0.5 s. The levels are 0.125, 0.25 and 0.5, so no two clips sound alike.
        stage.File("a.wav", Steady(0.5, 0.125)).File("b.wav", Steady(0.5, 0.25)).File("c.wav", Steady(0.5, 0.5));
        // The probe is added before the start because the scene text names it as a type. The ear
        // begins at (9, 9), well outside the zone used below.
        EXPECT_TRUE(stage.Add<Probe>().Start(R"([
            {"name": "Player", "id": "it", "components": [{"type": "AudioSource"}, {"type": "Probe"}, )" +
                                             components + R"(]},
            {"name": "Ear", "id": "ear", "position": [9, 9], "components": [{"type": "CircleCollider", "radius": 0.01}]}])"));
        return stage.Get<AudioSource>();
    }

    float LevelAfter(float seconds) { return Listen(stage, seconds).left.back(); }

    Stage stage;
};

TEST_F(SoundPlayers, LevelsBecomeClampedDecibels) {
    using KR::Utils::AudioUtils;
    Start(R"({"type": "AudioMixerController", "_mixer": {"type": "AudioMixer", "id": "mixer",
              "buses": [{"type": "AudioBus", "parameter": "MusicVolume"}]}})");
    auto& mixer = stage.Asset<AudioMixer>("scenes/Test.json#mixer");
    // Level, decibels, level read back. 0 is held at -80 dB, which reads back as 10^(-80 / 20) =
    // 0.0001; 2 is clamped to 1, or 0 dB; 0.5 gives 20 · log10(0.5) = -6.0206.
    for (const auto& [level, decibels, back] : {std::tuple(0.f, -80.f, 1e-4f), {2, 0, 1}, {0.5f, -6.0206f, 0.5f}}) {
        stage.Run(fmt::format("call AudioMixerController.SetMusicVolume {}", level));
        EXPECT_NEAR(*mixer.Parameter("MusicVolume"), decibels, 1e-3);
        EXPECT_NEAR(AudioUtils::GetVolume(mixer, "MusicVolume"), back, 1e-6);
    }
    EXPECT_EQ(AudioUtils::GetVolume(mixer, "Drums"), 0);
    EXPECT_THAT(stage.TakeWarnings(), HasSubstr("Drums</color> doesn't exists"));
}

TEST_F(SoundPlayers, AGroupFadesItsPlayersAtAConstantSpeedEvenWhilePaused) {
    // The player joins "sub" while the commands go to "top", so they have to pass down through the
    // groups.
    stage.File("groups.json", R"([{"type": "AudioGroup", "id": "top"},
                                  {"type": "AudioGroup", "id": "sub", "_superGroup": "#top"}])");
    // A pitch of at most 0.25 stretches the 0.5 s clip to 2 s or more, longer than the 1.6 s this
    // test lasts, so silence at the end comes from the fade and not from the clip running out.
    AudioSource& source = Start(R"({"type": "SingleAudioPlayer", "_source": "#it", "_clip": "c.wav", "_maxVolume": 0.8,
        "_group": "groups.json#sub", "_playBehaviour": {"type": "AudioFadeIn"}, "_stopBehaviour": {"type": "AudioFadeOut"},
        "_setupSequence": [{"type": "RandomPitchModulator", "_minPitch": 0.2, "_maxPitch": 0.25}]})");
    // With game time stopped, the fades have to run on real time.
    Time::SetScale(0);
    // The fade in starts from this volume and climbs 0.8 per second: 0.4 + 0.25 · 0.8 = 0.6. After
    // 0.3 s more it would be at 0.84 but is held at the maximum of 0.8.
    source.SetVolume(0.4f);
    stage.Run("call groups.json#top:AudioGroup.Play");
    EXPECT_LE(source.Pitch(), 0.25f);
    EXPECT_NEAR(LevelAfter(0.25f), 0.5 * 0.6, 1e-3);
    EXPECT_NEAR(LevelAfter(0.3f), 0.5 * 0.8, 1e-3);
    stage.Run("call groups.json#top:AudioGroup.Stop");
    // Down at the same speed, 0.8 - 0.75 · 0.8 = 0.2. The next 0.3 s passes zero, and the source
    // stops.
    EXPECT_NEAR(LevelAfter(0.75f), 0.5 * 0.2, 1e-3);
    stage.Seconds(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    // A disabled player takes itself out of its group.
    stage.Run("call SingleAudioPlayer.enabled false\nexpect groups.json#top:AudioGroup._players []");
}

TEST_F(SoundPlayers, AnIntroLeadsToTheLoopAndStoppingToTheOutro) {
    Start(R"({"type": "InLoopOutAudioPlayer", "_source": "#it", "_in": "a.wav", "_loop": "b.wav", "_out": "c.wav"})");
    stage.Run("call AudioPlayer.Play");
    EXPECT_EQ(LevelAfter(0.4f), 0.125f);
    EXPECT_EQ(LevelAfter(2), 0.25f);
    stage.Run("call AudioPlayer.Stop");
    // Stopping leaves the loop at once for the outro, which lasts 0.5 s; at 0.6 s all is silent.
    EXPECT_EQ(LevelAfter(0.4f), 0.5f);
    EXPECT_EQ(LevelAfter(0.2f), 0);

    // The intro is only 5 frames in when the second call comes. The loop's level must then be
    // heard once, not doubled.
    stage.Run("call AudioPlayer.Play\nframes 5\ncall AudioPlayer.Play"); // cuts the intro short
    EXPECT_EQ(LevelAfter(2), 0.25f);
}

TEST_F(SoundPlayers, TheFaderStartsFromThePresentVolume) {
    AudioSource& source = Start(R"({"type": "AudioFader", "_fadeDuration": 1,
                                    "_onFadeEnd": [{"target": "#it", "call": "Probe.Note", "with": "end"}]})");
    source.SetVolume(0.5f);
    // The fade in replaces the fade out within the same frame, so just one "end" is noted. It
    // spreads the 0.5 that is left over the whole second, which makes 0.5 / 60 per frame.
    stage.Run(
        "call AudioFader.FadeOut \"scenes/Test.json#it\"\ncall AudioFader.FadeIn \"scenes/Test.json#it\"\nframes 1");
    EXPECT_NEAR(source.Volume(), 0.5 + 0.5 / 60, 1e-4);
    stage.Seconds(1.1f);
    EXPECT_EQ(source.Volume(), 1);
    EXPECT_EQ(Probe::Take(), "end");
}

TEST_F(SoundPlayers, AZoneSetsVolumeAndPanFromWhereTheListenerStands) {
    AudioSource& source = Start(R"({"type": "BoxCollider", "size": [4, 2], "isTrigger": true},
        {"type": "AudioFalloffBox", "_audioSource": "#it", "_trackedObject": "#ear", "_useTrigger": true, "_panStereo": true})");
    stage.Run("call AudioSource.clip \"c.wav\"\ncall AudioSource.loop true");
    // The zone reaches 2 sideways and 1 up. Volume falls with the larger share of that reach: at
    // (-0.5, 0.75) the shares are 0.25 and 0.75, which leaves 0.25. Rounded, shares of 0.5 and 0.5
    // combine to 0.7071. The pan has the size of what the volume lost and the sign opposite to the
    // ear's x.
    for (const auto& [x, y, round, volume, pan] : {std::tuple(1.f, 0.f, false, 0.5f, -0.5f),
                                                   {-0.5f, 0.75f, false, 0.25f, 0.75f},
                                                   {1, 0.5f, true, 0.2929f, -0.7071f}}) {
        stage.Run(fmt::format("call Ear:Transform.position [{}, {}]\ncall AudioFalloffBox._elipsoidInterpolation {}", x,
                              y, round));
        EXPECT_GT(LevelAfter(0.1f), 0);
        EXPECT_NEAR(source.Volume(), volume, 1e-4);
        EXPECT_NEAR(source.Pan(), pan, 1e-4);
    }
    // Leaving the zone pauses the source: it is silent but keeps its position in the clip.
    stage.Run("call Ear:Transform.position [9, 9]\nframes 3\nexpect AudioSource.isPlaying false");
    EXPECT_GT(source.Time(), 0);
}

TEST_F(SoundPlayers, RandomClipsNeverRepeatAndNothingToPlayIsSilence) {
    Start(R"({"type": "RandomClipPlayer", "_source": "#it",
              "_groups": [{"Id": "steps", "Clips": ["a.wav", "b.wav", "c.wav"]}, {"Id": "none"}]},
             {"type": "InfinitSoundPlayer", "_source": "#it"})");
    // An empty group, an unknown one and a player without clips all stay silent, without an error.
    stage.Run("call RandomClipPlayer.Play \"none\"\ncall RandomClipPlayer.Play \"unknown\"\n"
              "call InfinitSoundPlayer.PlayInfinitySound");
    float last = LevelAfter(0.1f);
    EXPECT_EQ(last, 0);
    for (int i = 0; i < 12; ++i) {
        // Half a second lets the previous clip end, so that one clip alone makes the level.
        stage.Run("seconds 0.5\ncall RandomClipPlayer.Play \"steps\"");
        const float level = LevelAfter(0.1f);
        // Stores the new level and compares it with the old one. The first round compares with 0
        // and so proves that something plays.
        EXPECT_NE(level, std::exchange(last, level));
    }
    stage.Run("call InfinitSoundPlayer._clips [\"b.wav\"]");
    // Clips given after the start are picked up, and 3.3 s spans more than six of them.
    EXPECT_EQ(LevelAfter(3.3f), 0.25f);
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST_F(SoundPlayers, TheLevelDriverFiresOncePerCrossing) {
    Start(R"({"type": "AudioLevelDriver", "useListener": true, "threshold": 1, "endSample": 900,
              "OnThresholdPass": [{"target": "#it", "call": "Probe.Add", "with": 1}]})");
    // A one-shot lasts many frames above the threshold but adds 1 once. The full second between
    // the two lets the level fall back, so the second counts as well.
    stage.Run(R"(frames 5
                 expect Probe.number 0
                 call AudioSource.PlayOneShot "c.wav"
                 seconds 1
                 call AudioSource.PlayOneShot "c.wav"
                 seconds 1
                 expect Probe.number 2)");
}

} // namespace
