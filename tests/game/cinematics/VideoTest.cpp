/*
 * Plays counter.ogv on a test stage and reads the outcome back from pixels, sound and logs. The
 * pictures carry their number as a grey, so Shown turns a pixel into a moment of the video to hold
 * against the director's clock. Play builds the scene, with one clip from second 1 to 8 of a 9 s
 * timeline. The aspect test needs no stage.
 */
#include "engine/timeline/TimelineDirector.h"
#include "engine/video/VideoPlayer.h"
#include "support/Listening.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

// counter.ogv: 3 s of a tone, and 30 pictures whose top half is a grey of 8 times their number and whose bottom is red.
constexpr double PicturesPerSecond = 10;

struct Video : testing::Test {
    TimelineDirector& Play(const std::string& clipFields, const std::string& file = TestData("counter.ogv")) {
        stage.File("counter.ogv", file);
        EXPECT_TRUE(stage.Start(R"([
            {"name": "Camera", "components": [{"type": "Camera", "background": "#0000ff"}]},
            {"name": "Director", "components": [{"type": "TimelineDirector", "playOnStart": true,
                "timeline": {"type": "Timeline", "duration": 9, "tracks": [{"type": "VideoPlayableTrack", "clips": [
                    {"type": "VideoPlayableClip", "videoClip": "counter.ogv", "start": 1, "duration": 7, )" +
                                clipFields + "}]}]}}]}]"));
        return stage.Get<TimelineDirector>();
    }

    /// Seconds into the video, read off the screen.
    double Shown() { return (stage.Pixel(640, 100).g / 8.0 + 0.5) / PicturesPerSecond; }

    Stage stage;
};

TEST_F(Video, ItStaysWithinAPictureOfTheTimelineThroughPlayPauseAndSeek) {
    auto& director = Play(R"("clipIn": 0.5)");
    for (const char* script :
         {"seconds 1.35", "seconds 0.7", "call TimelineDirector.Pause\nseconds 2",
          "call TimelineDirector.time 3.25\nframes 1", "call TimelineDirector.Evaluate -1.9",
          "call TimelineDirector.Play\nseconds 0.5", "call TimelineDirector.speed 0\nseconds 1",
          "call TimelineDirector.speed 3\nseconds 1", "call TimelineDirector.time 1.2\nframes 1"}) {
        stage.Run(script);
        // The clip starts at 1 and skips 0.5, so the video stands at Time() - 0.5, and fmod takes
        // off its 3 s loops: 4.85 on the timeline is 4.35, shown as 1.35. One picture, 0.1 s, is
        // the tolerance.
        EXPECT_NEAR(Shown(), std::fmod(director.Time() - 0.5, 3), 1 / PicturesPerSecond) << script;
    }
    EXPECT_GT(stage.Pixel(640, 620).r, 240);
    // Stop takes the picture off at once, with no frame run in between; the player is looked for
    // one frame later.
    director.Stop();
    EXPECT_EQ(stage.Pixel(640, 620), (Color32{0, 0, 255, 255}));
    stage.Frames();
    EXPECT_FALSE(FindFirst<VideoPlayer>());
}

TEST_F(Video, ItIsPreparedAheadFadesInAndHoldsItsLastPicture) {
    Play(R"("loop": false, "easeIn": 1)");
    // These 0.65 s and the 0.2 s of Listen end at 0.85, before the clip starts at 1: the video
    // gets ready in that stretch, unheard and unseen.
    stage.Seconds(0.65f);
    EXPECT_EQ(stage.TakeInfos(), "");
    EXPECT_EQ(std::ranges::max(Listen(stage, 0.2f).left), 0);
    EXPECT_THAT(stage.TakeInfos(), HasSubstr("Video is ready to play - counter"));
    EXPECT_EQ(stage.Pixel(640, 620).r, 0);

    // Now at 1.5, halfway through the fade: half of the blue background shows through, and the
    // tone is half as loud as it gets in the next second.
    stage.Seconds(0.65f);
    EXPECT_NEAR(stage.Pixel(640, 620).b, 128, 10);
    const float half = std::ranges::max(Listen(stage, 0.02f).left);
    EXPECT_NEAR(half / std::ranges::max(Listen(stage, 1).left), 0.5, 0.05);
    // The 3 s video ended at 4, while its clip lasts to 8. Picture 29 reads as (29 + 0.5) / 10 =
    // 2.95.
    stage.Seconds(3);
    EXPECT_NEAR(Shown(), 2.95, 0.05);
    EXPECT_EQ(std::ranges::max(Listen(stage, 0.2f).left), 0);
}

TEST_F(Video, ABrokenFileIsLoggedAndItsCutSceneStillEnds) {
    const std::string whole = TestData("counter.ogv");
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 1;
    for (const std::string& file :
         {std::string(), whole.substr(0, whole.size() - 9), flipped, TestData("vowels.en.ogg")}) {
        stage.Restart();
        Play(R"("mute": false)", file);
        stage.Run("frames 1\nuntil TimelineDirector.state \"Stopped\"");
        EXPECT_THAT(stage.TakeErrors(), HasSubstr("counter.ogv: "));
    }
}

TEST_F(Video, TheWrapperTellsOfTheStartAndOfAnEndThatIsNoLoop) {
    stage.Add<Probe>().File("counter.ogv", TestData("counter.ogv"));
    stage.Start(R"([{"name": "Screen", "id": "it", "components": [{"type": "Probe"},
        {"type": "VideoPlayer", "clip": "counter.ogv", "speed": 2, "loop": true},
        {"type": "VideoPlayerWrapper", "_onStarts": [{"target": "#it", "call": "Probe.Note", "with": "starts"}],
         "_onStopped": [{"target": "#it", "call": "Probe.Note", "with": "stopped"}]}]}])");
    // At speed 2 a round takes 1.5 s, so 2 s pass the loop point without a note. Another 0.9 s
    // bring the video to 2.8, just short of its end.
    stage.Run("call VideoPlayerWrapper.Play\nseconds 2\ncall VideoPlayer.loop false\nseconds 0.9");
    EXPECT_EQ(Probe::Take(), "starts");
    stage.Seconds(2);
    EXPECT_EQ(Probe::Take(), "stopped");
}

TEST(VideoAspects, EachFitsThePictureItsOwnWay) {
    const std::pair<VideoAspect, Vec2> sizes[] = {
        {VideoAspect::NoScaling, {200, 100}},       {VideoAspect::FitVertically, {1200, 600}},
        {VideoAspect::FitHorizontally, {800, 400}}, {VideoAspect::FitInside, {800, 400}},
        {VideoAspect::FitOutside, {1200, 600}},     {VideoAspect::Stretch, {800, 600}}};
    for (const auto& [aspect, size] : sizes) {
        // The picture is 2:1 and the area 4:3: a height of 600 needs a width of 1200, and a width
        // of 800 a height of 400.
        const Rect area = FitVideo({200, 100}, {10, 20, 800, 600}, aspect);
        EXPECT_EQ(area.Size(), size);
        EXPECT_EQ(area.Center(), Vec2(410, 320));
    }
}

} // namespace
