/*
 * Checks the sound mix sample by sample. Play puts a clip and a mixer of two buses on a stage and
 * starts a looping source on the inner bus; tests then change the source, the mixer or the
 * timeline and compare what is heard with values worked out by hand.
 */
#include "engine/audio/Audio.h"
#include "support/Listening.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace Engine;
using namespace Testing;
using testing::Each;
using testing::FloatNear;
using testing::HasSubstr;

// A sine of amplitude 0.5; acos(-1) is pi.
double Tone(double hertz, double seconds) {
    return 0.5 * std::sin(2 * std::acos(-1.0) * hertz * seconds);
}

struct Mix : testing::Test {
    AudioSource& Play(const std::string& file, const std::string& path = "clip.wav") {
        stage.File(path, file).File("mixer.json", R"({"type": "AudioMixer", "buses": [
            {"type": "AudioBus", "id": "all", "parameter": "All"},
            {"type": "AudioBus", "id": "music", "parameter": "Music", "output": "#all"}]})");
        EXPECT_TRUE(stage.Start(R"([{"name": "Source", "components": [{"type": "AudioSource", "clip": ")" + path +
                                R"(", "output": "mixer.json#music", "loop": true, "playOnEnable": true}]}])"));
        return stage.Get<AudioSource>();
    }

    // The last sample of a short stretch, by which time a change of volume has taken full effect.
    float Settled() { return Listen(stage, 0.05f).left.back(); }

    Stage stage;
};

// Each length holds whole cycles of 200 Hz (0.1 s holds 20, 0.01 s holds 2), so a right seam
// cannot be told from the tone going on. The 9 s clip at pitch 4 lasts 2.25 s, so 3 s of listening
// crosses its seam too.
TEST_F(Mix, ALoopAtAnyRateAndPitchIsOneUnbrokenTone) {
    // The last is long enough to be streamed.
    for (const auto& [rate, length, pitch] :
         {std::tuple(48000, 0.1, 1.f), {22050, 0.1, 1.f}, {96000, 0.01, 1.f}, {44100, 0.1, 1.5f}, {8000, 9, 4.f}}) {
        stage.Restart();
        Play(Wav(length, rate, [](double t) { return Tone(200, t); })).SetPitch(pitch);
        const std::vector<float> heard = Listen(stage, 3).left;
        ASSERT_EQ(heard.size(), 3u * MixRate);
        double worst = 0;
        for (std::size_t i = 4; i < heard.size(); ++i)
            worst = std::max(worst, std::abs(heard[i] - Tone(200 * pitch, static_cast<double>(i) / MixRate)));
        EXPECT_LT(worst, 1e-3) << rate;
    }
}

TEST_F(Mix, StreamedVorbisSoundsTheSameAfterItsSeamAndAfterASeek) {
    AudioSource& source = Play(TestData("vowels.en.ogg"), "clip.ogg");
    // The 24 seconds are a whole number of loops, so the half second after them has to match the
    // clip's beginning.
    const std::vector<float> first = Listen(stage, 24).left, second = Listen(stage, 0.5f).left;
    source.SetTime(5);
    const std::vector<float> sought = Listen(stage, 0.5f).left;
    for (std::size_t i = 1000; i < sought.size(); ++i) {
        ASSERT_NEAR(second[i], first[i], 1e-4) << i;
        ASSERT_NEAR(sought[i], first[5 * MixRate + i], 1e-4) << i;
    }
    // Without this, silence throughout would pass as the same sound.
    EXPECT_GT(std::ranges::max(sought), 0.1f);
}

TEST_F(Mix, BusesVolumeAndPanMultiply) {
    AudioSource& source = Play(Steady(1, 0.5));
    auto& mixer = stage.Asset<AudioMixer>("mixer.json");
    mixer.SetParameter("Music", -6);
    // -6 dB is a factor of 10^(-6/20) = 0.5012.
    EXPECT_NEAR(Settled(), 0.5 * 0.5012, 1e-4);
    mixer.SetParameter("All", -14);
    source.SetVolume(0.5f);
    source.SetPan(0.75f);
    stage.Frames();
    const Heard heard = Listen(stage, 0.05f);
    // The buses add up to -20 dB, a factor of 0.1, so 0.5 * 0.1 * 0.5 of volume = 0.025. A pan of
    // 0.75 to the right leaves that side whole and the left a quarter.
    EXPECT_THAT(heard.right, Each(FloatNear(0.025f, 1e-5f)));
    EXPECT_THAT(heard.left, Each(FloatNear(0.025f / 4, 1e-5f)));
    // -80 dB counts as off: as a mere factor of 0.0001 it would leave something above zero.
    mixer.SetParameter("All", -80);
    EXPECT_EQ(Settled(), 0);
}

TEST_F(Mix, NoChangeClicks) {
    Play(Wav(1, MixRate, [](double t) { return Tone(50, t); }));
    stage.GetHost().GetSpeaker().Start();
    // Most changes are undone by a later one, so the next starts from sound. The time 0.355 is
    // 17.75 cycles of 50 Hz, the tone's lowest point, where a bare jump would show as a large
    // step.
    for (const char* change :
         {"AudioSource.volume 0", "AudioSource.volume 1", "AudioSource.Pause", "AudioSource.Play",
          "AudioSource.time 0.355", "AudioSource.Play", "AudioSource.pitch 0", "AudioSource.pitch 1",
          "mixer.json#all:AudioBus.volume -20", "mixer.json#all:AudioBus.volume 0", "SceneObject.SetActive false"})
        stage.Run(std::string("frames 2\ncall ") + change);
    stage.Frames(2);
    // The tone's own steepest step is 0.5 * 2 * pi * 50 = 157 divided by MixRate; a cut at its
    // peak would be a step of 0.5.
    EXPECT_LT(LargestStep(stage.GetHost().GetSpeaker().Samples()), 0.01f);
    EXPECT_EQ(Settled(), 0);
}

TEST_F(Mix, AClipPausesAndEndsOnTimeWhileOneShotsPlayOverIt) {
    AudioSource& source = Play(Steady(1, 0.25));
    source.SetLoops(false);
    stage.Seconds(0.5f);
    source.Pause();
    stage.Seconds(2);
    // Two seconds of pause add nothing to the half second played.
    EXPECT_NEAR(source.Time(), 0.5, 1e-6);
    source.Play();
    source.PlayOneShot(source.Clip(), 0.5f);
    source.PlayOneShot(source.Clip(), 0.5f);
    // The clip's 0.25 and two one-shots of 0.125 each make 0.5. The clip is now at 0.95 of its one
    // second, so the next 0.1 s ends it.
    EXPECT_NEAR(Listen(stage, 0.45f).left.back(), 0.5, 1e-4);
    EXPECT_TRUE(source.IsPlaying());
    stage.Seconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    Destroy(source.Owner());
    // The one-shots outlive their source: begun 0.55 s ago, they still give 2 * 0.125 at 0.95 s
    // and are over 0.1 s later.
    EXPECT_NEAR(Listen(stage, 0.4f).left.back(), 0.25, 1e-4);
    EXPECT_EQ(Listen(stage, 0.1f).left.back(), 0);
}

TEST_F(Mix, TheSpectrumShowsAToneInItsBin) {
    // Bins are 375 Hz apart, so this tone falls exactly on bin 8 and spills into no other.
    AudioSource& source = Play(Wav(1, MixRate, [](double t) { return Tone(375 * 8, t); }));
    stage.Asset<AudioMixer>("mixer.json").SetParameter("All", -20);
    stage.Frames(3);
    std::array<float, 64> own, whole;
    source.Spectrum(own);
    Service<Audio>().Spectrum(whole);
    for (std::size_t bin = 0; bin < own.size(); ++bin) {
        EXPECT_NEAR(own[bin], bin == 8 ? 0.5 : 0, 1e-3);
        // The source's own spectrum is taken before the buses; the whole one comes after their -20
        // dB, so 0.5 becomes 0.05.
        EXPECT_NEAR(whole[bin], bin == 8 ? 0.05 : 0, 1e-3);
    }
}

TEST_F(Mix, ABrokenFileIsLoggedAndIsSilence) {
    const std::string ogg = TestData("vowels.en.ogg"), wav = Steady(1, 0.5);
    std::string flipped = ogg;
    // One changed bit leaves the length as it was; the checksum that each Ogg page carries gives
    // it away.
    flipped[ogg.size() / 2] ^= 1;
    // From nothing at all, through files cut in the header or in the sound, to a WAV without a
    // single sample.
    for (const std::string& file : {std::string(), std::string("not a sound at all"), ogg.substr(0, ogg.size() / 2),
                                    flipped, wav.substr(0, 30), wav.substr(0, 2000), Steady(0, 0)}) {
        stage.Restart();
        EXPECT_FALSE(Play(file, "clip.ogg").IsPlaying());
        EXPECT_THAT(stage.TakeErrors(), HasSubstr("clip.ogg: "));
    }
}

TEST_F(Mix, ATrackPlaysItsSoundInStepWithTheTimeline) {
    // The sample at t is t / 4, so four times what is heard is the position in the clip, in
    // seconds.
    stage.File("rise.wav", Wav(2, MixRate, [](double t) { return t / 4; }));
    stage.Start(R"([{"name": "Director", "components": [{"type": "TimelineDirector", "playOnStart": true,
        "timeline": {"type": "Timeline", "duration": 4, "tracks": [{"type": "AudioTrack", "clips": [
            {"type": "AudioTrackClip", "clip": "rise.wav", "start": 1, "clipIn": 0.5}]}]}}]}])");
    const auto positionAfter = [&](float seconds) { return 4 * Listen(stage, seconds).left.back(); };
    EXPECT_EQ(positionAfter(0.95f), 0);
    // 0.95 + 0.55 = 1.5 on the timeline is 0.5 into the clip, which itself begins at 0.5: position
    // 1.
    EXPECT_NEAR(positionAfter(0.55f), 1, 0.02);
    stage.Run("call TimelineDirector.speed 0");
    // A timeline at a standstill is silent and does not hold its last sample.
    EXPECT_EQ(positionAfter(1), 0);
    // Set to 1.3 and run for 0.2, the timeline is at 1.5 again, so the sound has to have followed
    // the jump.
    stage.Run("call TimelineDirector.speed 1\ncall TimelineDirector.time 1.3");
    EXPECT_NEAR(positionAfter(0.2f), 1, 0.02);
    stage.Run("call TimelineDirector.Evaluate 4");
    EXPECT_EQ(positionAfter(0.05f), 0);
}

TEST_F(Mix, TheDriverRecordsAWav) {
    Play(Steady(1, 0.25));
    const std::string path = stage.DataFolder() + ".wav";
    stage.Run("frames 2\nrecord " + path + "\nseconds 0.5");
    // Half a second in two channels is 2 * 0.5 * MixRate = MixRate samples, and the files must
    // agree to the byte.
    EXPECT_EQ(stage.Files().Read(path), Drive::EncodeWav(std::vector(MixRate, 0.25f), 2, MixRate));
}

} // namespace
