/*
 * Puts speakers with subtitle tracks on a stage and checks their bubbles and the camera. Speaker
 * writes one speaker as JSON with two lines, Start joins such pieces into a scene, and the helpers
 * read the bubbles back from the screen. The tests cover where a bubble stands, how a line waits
 * for a button and holds its timeline, what interruptions and mistakes leave behind, and how a
 * following shot frames whoever speaks.
 */
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "game/cinematics/SpeechBubble.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Quorvel;
using Engine::Vec2;
using testing::HasSubstr;

namespace {

/// A speaker at `position` with one line from 0 s to 1 s and another from 1.5 s to 2 s.
std::string Speaker(const std::string& id, Vec2 position, const std::string& track, const std::string& line,
                    float facing = 1) {
    // The text begins with a comma so that speakers can be strung together after the first object.
    // The track and line pieces are bare members without a comma at their end, and line may add
    // more than text, such as its own "start".
    return fmt::format(R"(, {{"name": "{0}", "id": "{0}", "position": [{1}, {2}], "scale": [{5}, 1], "components": [
      {{"type": "SpriteRenderer", "sprite": "art/effects/puff.svg"}},
      {{"type": "TimelineDirector", "playOnStart": true, "timeline": {{"type": "Timeline", "duration": 2, "tracks": [
        {{"type": "SubtitleTrack", "binding": "#{0}", "Style": "normal", "CanPauseTimeline": true, {3}, "clips": [
          {{"type": "SubtitleClip", "duration": 1, {4}}},
          {{"type": "SubtitleClip", "start": 1.5, "duration": 0.5, "Localized": false, "Text": "last"}}]}}]}}}}]}})",
                       id, position.x, position.y, track, line, facing);
}

std::string Plain(const std::string& text) {
    // The text goes in unescaped, so it can't hold quotes or backslashes.
    return R"("Localized": false, "Text": ")" + text + "\"";
}

class Subtitles : public testing::Test {
protected:
    void Start(const std::string& speakers) {
        ASSERT_TRUE(stage.Start(R"([{"components": [{"type": "Camera", "background": "#7fb856"}]})" + speakers + "]"));
    }

    static std::vector<Engine::Ref<SpeechBubble>> Shown() { return Engine::FindAll<SpeechBubble>(); }
    // Child 0 is the bubble's body and child 1 its tail.
    static Engine::Rect Box(const SpeechBubble& bubble, std::size_t child) {
        return bubble.Owner().Child(child).Find<Engine::RectTransform>()->ScreenRect();
    }
    // The first bubble's text, or an empty string when none is shown.
    static std::string Text() { return Shown().empty() ? "" : Shown()[0]->Owner().FindBelow<Engine::Label>()->Text(); }

    Testing::Stage stage{Testing::Stage::Bundled};
};

TEST_F(Subtitles, ABubbleStandsOnItsSideWithItsTailOnTheSpeakerAndStaysWhole) {
    // Sides run clockwise from the top, and the index is the value given to "Alignement". The
    // speakers stand in a ring in the same order: side 1 at (-3.8 + 2.1, 1.3 + 1.1), or (-1.7,
    // 2.4).
    const Vec2 ways[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    std::string speakers;
    for (int side = 0; side < 8; ++side)
        speakers += Speaker(std::to_string(side), ways[side] * Vec2(2.1f, 1.1f) + Vec2(-3.8f, 1.3f),
                            fmt::format(R"("Alignement": {})", side), Plain("Hi!"));
    speakers += Speaker("flipped", {8, 2.5f}, R"("Alignement": "Top_Right")", Plain("Left to right"), -1);
    speakers +=
        Speaker("long", {-8.6f, -5.2f}, R"("Margin": 10)", R"("LocalizedText": "neighbour.lantern", "start": 0.2)");
    speakers +=
        Speaker("away", {30, -5}, R"("CharacterPic": "art/characters/neighbour/portrait.svg")", Plain("Over here!"));
    Start(speakers);
    stage.Frames(5);
    auto& localization = Engine::Service<Engine::Localization>();
    // Selected about 0.08 seconds in, before the long line starts at 0.2, so that line is first
    // shown in French.
    localization.Select(localization.FindLocale("fr"));
    stage.Seconds(0.5f);
    stage.Run("screenshot bubbles.png");

    const auto bubbles = Shown();
    ASSERT_EQ(bubbles.size(), 11u);
    for (int side = 0; side < 8; ++side) {
        const Vec2 anchor =
            Engine::Camera::Main()->WorldToScreen(stage.Object(std::to_string(side)).GetTransform().Position());
        const Vec2 toBody = Box(*bubbles[side], 0).Center() - anchor;
        // Offsets under about 5 pixels round to 0, so a body nearly straight above its speaker
        // counts as exactly above: (3, 60) becomes (0, 6) and then (0, 1).
        EXPECT_EQ(glm::sign(glm::round(toBody / 10.f)), ways[side]) << side;
        EXPECT_LT(glm::distance(Box(*bubbles[side], 1).Center(), anchor), 65) << side;
    }
    // The long line starts later than the rest, so its bubble comes last, although its speaker was
    // added before "away".
    const SpeechBubble &flipped = *bubbles[8], &away = *bubbles[9], &wrapped = *bubbles[10];
    // The bubble is mirrored with its speaker, but its label is turned back so that the text reads
    // the right way.
    EXPECT_LT(flipped.GetTransform().WorldScale().x, 0);
    EXPECT_GT(flipped.Owner().FindBelow<Engine::Label>()->GetTransform().WorldScale().x, 0);
    EXPECT_GT(wrapped.Owner().FindBelow<Engine::Label>()->LineCount(), 1u);
    // The speaker stands near the left edge, so the body is pushed in to its margin of 10 pixels.
    EXPECT_NEAR(Box(wrapped, 0).x, 10, 0.5);
    // This speaker is far off to the right: the bubble shows the extra child beside its text and
    // its tail stops near the screen's edge. Once the speaker is in view, that child goes.
    EXPECT_TRUE(away.Owner().Child(0).Child(0).IsActive());
    EXPECT_NEAR(Box(away, 1).Max().x, 1280 - 15, 10);

    stage.Run("call away:Transform.position [0, 0]\nframes 1");
    EXPECT_FALSE(away.Owner().Child(0).Child(0).IsActive());
}

TEST_F(Subtitles, WithAutoPlayOffEachLineWaitsForAnyButtonEvenTheLast) {
    Start(Speaker("a", {0, 0}, R"("Margin": 0)", Plain("first")));
    for (const auto& [line, press] : {std::pair{"first", "pad buttonSouth 1"}, {"last", "pointer touch\ntap 9 9"}}) {
        // Five seconds outlast both the line and the two-second timeline, so a line still showing
        // has held the timeline back.
        stage.Seconds(5);
        EXPECT_EQ(Text(), line);
        stage.Run(press);
        stage.Frames(2);
        EXPECT_EQ(Text(), "");
    }
    stage.Run("expect a:TimelineDirector.state \"Stopped\"");
}

TEST_F(Subtitles, SwitchedBackOnInMidLineTheyWaitForTheNextLine) {
    Start(Speaker("a", {0, 0}, R"("Margin": 0)", Plain("first")));
    stage.Run("frames 9\ncall Blackboard.ShowSubtitles false\ncall Blackboard.ShowSubtitles true\nframes 9");
    EXPECT_EQ(Text(), "");
    // The first line no longer waits once it is hidden, so the timeline runs on to the last, which
    // then waits for a button.
    stage.Seconds(3);
    EXPECT_EQ(Text(), "last");
}

TEST_F(Subtitles, AMissingMoodOrManagerIsLoggedAndTheCutSceneEnds) {
    Start(Speaker("a", {0, 0}, R"("Margin": 0)", Plain("first") + R"(, "OverrideStyle": true, "Style": "grumpy")"));
    // 1.2 seconds falls between the two lines, so the first has failed on its style, and the
    // manager is destroyed before the second needs it.
    stage.Seconds(1.2f);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("grumpy"));
    Engine::Destroy(stage.Object("Subtitles"));
    stage.Seconds(1);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("SubtitleManager"));
    stage.Run("expect a:TimelineDirector.state \"Stopped\"");
}

TEST_F(Subtitles, HoweverAndWheneverTheNeighbourIsInterruptedTheStateComesBack) {
    const char* interruptions[] = {"call Neighbour:ActorInteraction.StopRead", "call Blackboard.ShowSubtitles false",
                                   "call SceneManager.Load \"Garden\""};
    for (const char* interruption : interruptions) {
        // Each pair starts from a fresh garden, so one interruption can't hide what another left
        // behind: 3 times 6 makes 18 runs.
        for (const int frame : {0, 1, 14, 250, 252, 400}) { // before, in and after the first line, which waits
            stage.Restart();
            stage.StartIn("Garden");
            stage.Run("frames 3\ntap Neighbour\nuntil Blackboard.GameState \"Interacting\"");
            stage.Frames(frame);
            stage.Run(interruption);
            // The state alone isn't enough: a pooled timeline still active would go on playing
            // behind the player's back.
            stage.Run("until Blackboard.GameState \"None\"\nframes 1\nexpect Rarodo._activeSempais []");
            EXPECT_EQ(Text(), "");
            EXPECT_EQ(stage.TakeErrors(), "") << interruption << " at " << frame;
        }
    }
}

} // namespace

// A shot that follows the child keeps whoever speaks in its picture, widening it as far as it may, and lets go once
// the line is over.
TEST_F(Subtitles, WhoeverSpeaksIsKeptInTheFollowingShot) {
    ASSERT_TRUE(stage.Start(R"([{"name": "Camera", "components": [{"type": "Camera"}, {"type": "CameraRig"}]},
      {"name": "Hero", "id": "hero"},
      {"name": "Shot", "components": [{"type": "VirtualCamera", "halfHeight": 5, "widest": 7, "follow": "#hero"}]})" +
                            Speaker("friend", {6, 0}, R"("Margin": 10)", Plain("Here!")) + "]"));
    // Viewport coordinates run from 0 to 1 across the picture, so the unit square is what can be
    // seen.
    const auto inView = [this](const char* name) {
        const Engine::Vec3 at = stage.Object(name).GetTransform().Position();
        return Engine::Rect{0, 0, 1, 1}.Contains(Engine::Camera::Main()->WorldToViewport(at));
    };
    const auto halfHeight = [this] { return std::stof(stage.Print("Camera.halfHeight")); };
    // Lines no longer wait for a button, so the script's seconds match the timeline's. In the tall
    // window a half height of 5 shows only 2.8 to each side, too little for the friend at 6.
    stage.Run("call Blackboard.AllowPauseInTimeline false\nsize 720 1280\nseconds 0.5");
    EXPECT_TRUE(inView("friend"));
    EXPECT_TRUE(inView("Hero"));
    // Centred at 3, the shot needs 3 + 0.8 to each side; times 1280 / 720 that is a half height of
    // about 6.76, still under the widest, 7.
    EXPECT_NEAR(halfHeight(), (6 / 2.f + 0.8f) * 1280 / 720, 1e-3); // just wide enough for both

    stage.Run("seconds 0.75"); // between the lines it holds the picture
    EXPECT_TRUE(inView("friend"));
    EXPECT_NEAR(halfHeight(), (6 / 2.f + 0.8f) * 1280 / 720, 1e-3);

    // In the wide window the shot's own half height of 5 shows 8.9 to each side, so the friend is
    // in view without any help.
    stage.Run("size 1280 720\nseconds 1.5\nexpect Camera:Transform.position [0, 0, 0]"); // the cut-scene is over
    EXPECT_TRUE(inView("friend"));
    EXPECT_NEAR(halfHeight(), 5, 1e-4);
}

// Through a conversation a following shot widens once, when a line first needs it, as far as everyone with lines
// needs and its bounds allow; it holds that to the end, moving only to show whoever speaks, and then lets go, damped
// both ways and never past its bounds.
TEST_F(Subtitles, AConversationIsFramedOnceAndHeldToItsEnd) {
    // Each digit of lines is the second at which a clip starts: "26" gives clips from 2 to 2.8 and
    // from 6 to 6.8.
    const auto track = [](const char* who, const char* lines) {
        std::string clips;
        for (const char* at = lines; *at; ++at)
            clips += fmt::format(R"({}{{"type": "SubtitleClip", "start": {}, "duration": 0.8, "Localized": false,
              "Text": "{}"}})",
                                 clips.empty() ? "" : ", ", at[0] - '0', who);
        return fmt::format(R"({{"type": "SubtitleTrack", "binding": "#{}", "Style": "normal", "clips": [{}]}})", who,
                           clips);
    };
    const struct Case {
        const char* size;
        Engine::Rect bounds;
        float held;                  // the half height it holds
        float afterLeft, afterRight; // where it stands once each has spoken
    } cases[] = {
        {"720 1280", {-20, -10, 40, 20}, (4.5f / 2 + 0.8f) * 1280 / 720, 0.25f, 0.25f}, // widens to hold everyone
        {"720 1280", {-20, -4, 40, 8}, 4, -0.55f, 1.05f}, // no wider than its bounds: it pans, keeping the hero
        {"1280 720", {-20, -4, 40, 8}, 3, 0, 0},          // they all show already
    };
    for (const Case& c : cases) {
        stage.Restart();
        ASSERT_TRUE(stage.Start(fmt::format(
            R"([{{"name": "Camera", "components": [{{"type": "Camera"}}, {{"type": "CameraRig"}}]}},
              {{"name": "hero", "id": "hero"}}, {{"name": "left", "id": "left", "position": [-2, 0]}},
              {{"name": "right", "id": "right", "position": [2.5, 0]}},
              {{"name": "Shot", "components": [{{"type": "VirtualCamera", "follow": "#hero", "halfHeight": 3,
                "widest": 8, "damping": 0.3, "bounds": [{}, {}, {}, {}]}}]}},
              {{"name": "Talk", "components": [{{"type": "TimelineDirector", "playOnStart": true, "timeline": {{
                "type": "Timeline", "duration": 8, "tracks": [{}, {}, {}]}}}}]}}])",
            c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height, track("hero", "0"), track("right", "26"),
            track("left", "4"))));
        stage.Run(fmt::format("call Blackboard.AllowPauseInTimeline false\nsize {}", c.size));
        const Engine::Camera& camera = *Engine::Camera::Main();
        const auto inView = [&](const char* name) {
            return Engine::Rect{0, 0, 1, 1}.Contains(
                camera.WorldToViewport(stage.Object(name).GetTransform().Position()));
        };
        // Both begin from the shot's own half height of 3, so a jump in the very first frame
        // counts as well.
        float last = 3, steepest = 0;
        int turns = 0, trend = 0, pastBounds = 0;
        // Ten seconds for a timeline of eight leave two for the shot to let go.
        for (int frame = 1; frame <= 10 * 60; ++frame) {
            stage.Frames(1);
            const float height = camera.halfHeight, x = camera.GetTransform().Position().x;
            const Engine::Vec2 half(height * camera.Aspect(), height), centre(x, camera.GetTransform().Position().y);
            // Both corners of the picture must lie within the bounds. The small allowance is for
            // rounding, since in the second case the picture touches the bounds exactly.
            pastBounds += !c.bounds.Contains(centre - half + 1e-4f) || !c.bounds.Contains(centre + half - 1e-4f);
            steepest = std::max(steepest, std::abs(height - last));
            // Changes too small to matter are skipped and keep the old trend, so a turn is counted
            // only when the height really goes from growing to shrinking or back.
            if (const int now = glm::abs(height - last) > 1e-5f ? (height > last ? 1 : -1) : 0; now != 0) {
                turns += trend != 0 && now != trend;
                trend = now;
            }
            last = height;
            // Frame 115 is just short of 2 seconds, when the right speaker begins.
            if (frame < 115) { // the hero's own line needs nothing
                EXPECT_FLOAT_EQ(height, 3) << c.size;
                EXPECT_FLOAT_EQ(x, 0) << c.size;
            }
            // 3.9 and 7.9 seconds: just before the left speaker's line, and just before the
            // conversation ends.
            if (frame == 234 || frame == 474) { // after the right's lines
                EXPECT_TRUE(inView("right")) << c.size;
                EXPECT_NEAR(x, c.afterRight, 0.01f) << c.size;
            }
            if (frame == 354) { // after the left's
                EXPECT_TRUE(inView("left")) << c.size;
                EXPECT_NEAR(x, c.afterLeft, 0.01f) << c.size;
            }
            if (frame == 474) {
                EXPECT_NEAR(height, c.held, 1e-3) << c.size;
            }
        }
        EXPECT_NEAR(last, 3, 0.01f) << c.size; // let go
        EXPECT_NEAR(camera.GetTransform().Position().x, 0, 0.01f) << c.size;
        // Widening once and coming back makes one turn; a second would mean that the shot changed
        // its mind in mid-conversation.
        EXPECT_LE(turns, 1) << c.size;
        EXPECT_EQ(pastBounds, 0) << c.size;
        EXPECT_LT(steepest, 0.2f) << c.size; // no cuts
        // The camera's own counters must agree with what was measured from outside: one turn where
        // the shot had to widen beyond 3, none where it did not.
        stage.Run(fmt::format("expect Shot:VirtualCamera.turns {}\nexpect Shot:VirtualCamera.framesPastBounds 0",
                              c.held > 3 ? 1 : 0));
    }
}
