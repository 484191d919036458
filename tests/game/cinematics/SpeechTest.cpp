/*
 * Runs speech from sound to mouth on one speaker: the analyser hears the audio source and reports
 * a phoneme and a volume, SkeletonLipSync turns the reports into a mouth animation on layer 5, and
 * the tests read that layer back. The other tests feed reports by hand, let timeline tracks drive
 * the voice or the mouth, and check the recordings of each language.
 */
#include "engine/locale/Localization.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/cinematics/SkeletonLipSync.h"
#include "support/Listening.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Testing;
using Quorvel::SkeletonLipSync;

struct Speech : testing::Test {
    /// A speaker with the story's own mouths and voice profiles, and a director with these tracks.
    void Start(const std::string& tracks = "") {
        ASSERT_TRUE(stage.Start(R"([{"name": "Speaker", "id": "it", "components": [
            {"type": "SkeletonAnimation", "skeleton": "skeletons/neighbour.json"},
            {"type": "AudioSource"},
            {"type": "LipSyncAnalyser", "onUpdate": [{"target": "#it", "call": "SkeletonLipSync.OnLipSyncUpdate"}]},
            {"type": "LipSyncLocalizer", "_profile": "sound/voice/{locale}/profile.json"},
            {"type": "SkeletonLipSync", "mouthLayer": 5, "MoodLibrary": "sound/mouths.json", "Mood": "Normal"},
            {"type": "TimelineDirector", "timeline": {"type": "Timeline", "tracks": [)" +
                                tracks + "]}}]}]"));
        stage.Frames(5);
    }

    static void Select(const char* code) { Service<Localization>().Select(Service<Localization>().FindLocale(code)); }

    // Reads the layer that the scene gives as mouthLayer. "none" means that nothing plays there,
    // which differs from a closed mouth, "mouth-rest".
    std::string Mouth() {
        const TrackEntry* entry = stage.Get<SkeletonAnimation>("Speaker").State().Current(5);
        return entry ? entry->AnimationName() : "none";
    }

    Stage stage{Stage::Bundled};
};

// Each file holds A, I, U, E, O and N in the four speakers' voices, one a second, with silence between.
TEST_F(Speech, HeldVowelsThatTheProfileNeverHeardAreNamedAndSilenceShutsTheMouth) {
    Start();
    auto& source = stage.Get<AudioSource>("Speaker");
    // Held by reference, so it shows the analyser's latest report after each frame.
    const LipSyncReport& report = stage.Get<LipSyncAnalyser>("Speaker").Report();
    for (const char* code : {"en", "fr"}) {
        const std::string file = fmt::format("vowels.{}.ogg", code);
        source.SetClip(stage.File(file, TestData(file)).Asset<AudioClip>(file));
        source.Play();
        Select(code);
        for (const std::string shape : {"A", "I", "U", "E", "O", "N"}) {
            int voiced = 0, right = 0;
            for (int frame = 0; frame < 4 * 60; ++frame) {
                stage.Frames();
                voiced += report.volume > 0;
                right += report.volume > 0 && report.phoneme == shape;
                // Frame 12 is 0.2 seconds into a vowel, when its mouth must show; frame 59 lies in
                // the silence before the next.
                if (frame % 60 == 12 || frame % 60 == 59) {
                    EXPECT_EQ(Mouth(), frame % 60 == 12 ? "mouth-" + shape : "mouth-rest") << code << frame;
                }
            }
            // Enough voiced frames are required first, or the 90 percent below could be met by
            // next to nothing.
            EXPECT_GT(voiced, 60);
            EXPECT_GE(right, 0.9 * voiced) << code << shape;
        }
    }
    // Stopped in the middle of a vowel, the source gives no silence to hear, yet the mouth must
    // still close.
    source.Play();
    stage.Frames(12);
    source.Stop();
    stage.Frames(15);
    EXPECT_EQ(Mouth(), "mouth-rest");
}

TEST_F(Speech, TheMouthShowsTheCommonestPhonemeAndHoldsIt) {
    Start();
    // With the analyser off, the reports made below are the only ones.
    stage.Get<LipSyncAnalyser>("Speaker").SetEnabled(false);
    std::string shown;
    for (const char phoneme : std::string("AAAAAAIIIIOOOOOOOOXXXXXXAAAAAA......")) {
        stage.Get<SkeletonLipSync>("Speaker").OnLipSyncUpdate(
            {{phoneme == '.' ? 'A' : phoneme}, 0, phoneme == '.' ? 1e-3f : 0.1f, {}});
        shown += Mouth() == "mouth-rest" ? '.' : Mouth().back();
    }
    EXPECT_EQ(shown, "...AAAAAAIIIIIIOOOOOO......AAAAAA...");
}

TEST_F(Speech, TheLanguageChoosesTheRecordingAndTheClipsLength) {
    stage.File("line.en.wav", Steady(1, 0.25)).File("line.fr.wav", Steady(2, 0.5));
    // Both the plain and the prefixed type names must load.
    for (const char* space : {"", "Zembrolin.TimelineExtras."}) {
        stage.Restart();
        Start(fmt::format(R"({{"type": "{0}LocalizedAudioTrack", "binding": "#it",
            "clips": [{{"type": "{0}LocalizedAudioClip", "start": 1, "Audio": "line.{{locale}}.wav"}}]}})",
                          space));
        auto& director = stage.Get<TimelineDirector>("Speaker");
        Select("en");
        // The clip starts at 1 and lasts as long as its recording: 1 + 1 in English, 1 + 2 in
        // French.
        EXPECT_EQ(director.Duration(), 2);
        director.Play();
        EXPECT_EQ(Listen(stage, 1.5f).left.back(), 0.25f);
        Select("fr");
        EXPECT_EQ(director.Duration(), 3);
        EXPECT_EQ(director.GetTimeline()->tracks[0]->clips[0]->Name(), "line.fr");
        // Now 2.5 seconds in, past the end of the English recording, so only the French one can
        // still sound.
        EXPECT_EQ(Listen(stage, 1).left.back(), 0.5f);
    }
}

TEST_F(Speech, ATrackMovesTheMouthDuringItsClipsAndOutlivesMistakes) {
    Start(R"({"type": "LocalizedAudioTrack", "clips": [{"type": "LocalizedAudioClip", "Audio": "lost.{locale}.ogg"}]},
        {"type": "LipSyncTrack", "binding": "#it", "Mood": "Normal", "clips": [
            {"type": "LipSyncClip", "start": 1, "duration": 1},
            {"type": "LipSyncClip", "start": 3, "duration": 1, "OverrideMood": true, "Mood": "Grumpy"}]})");
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("lost."));
    // With the component off, only the track can move the mouth.
    stage.Run("call Speaker:SkeletonLipSync.enabled false\ncall Speaker:TimelineDirector.Play");
    // The looks fall at about 0.1, 1.12, 2.17 and 3.19 seconds: before the first clip, in it,
    // between the clips, and in the second, whose unknown mood shows nothing.
    for (const char* mouth : {"none", "mouth-rest", "none", "none"}) {
        stage.Seconds(0.1f);
        EXPECT_EQ(Mouth(), mouth);
        stage.Seconds(mouth == std::string("mouth-rest") ? 0.95f : 0.92f);
    }
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("no mood \"Grumpy\""));
    stage.Run("expect Speaker:TimelineDirector.state \"Stopped\"\nexpect Speaker:SkeletonLipSync.enabled false");
}

TEST_F(Speech, EveryLineOfTheStoryIsRecordedInEveryLanguage) {
    Start();
    auto& content = Service<Content>();
    // The English keys are the measure: each language needs a text and a recording for each of
    // them.
    for (const auto& locale : Service<Localization>().Locales())
        for (const std::string& key : content.ReadJson("text/lines.en.json").Keys())
            EXPECT_TRUE(locale->Find(key) &&
                        content.Load<AudioClip>(fmt::format("sound/voice/{}/{}.ogg", locale->Code(), key)))
                << key;
}

} // namespace
