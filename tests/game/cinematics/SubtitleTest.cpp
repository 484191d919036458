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
    return fmt::format(R"(, {{"name": "{0}", "id": "{0}", "position": [{1}, {2}], "scale": [{5}, 1], "components": [
      {{"type": "SpriteRenderer", "sprite": "art/effects/puff.svg"}},
      {{"type": "TimelineDirector", "playOnStart": true, "timeline": {{"type": "Timeline", "duration": 2, "tracks": [
        {{"type": "SubtitleTrack", "binding": "#{0}", "Style": "normal", "CanPauseTimeline": true, {3}, "clips": [
          {{"type": "SubtitleClip", "duration": 1, {4}}},
          {{"type": "SubtitleClip", "start": 1.5, "duration": 0.5, "Localized": false, "Text": "last"}}]}}]}}}}]}})",
                       id, position.x, position.y, track, line, facing);
}

std::string Plain(const std::string& text) {
    return R"("Localized": false, "Text": ")" + text + "\"";
}

class Subtitles : public testing::Test {
protected:
    void Start(const std::string& speakers) {
        ASSERT_TRUE(stage.Start(R"([{"components": [{"type": "Camera", "background": "#7fb856"}]})" + speakers + "]"));
    }

    static std::vector<Engine::Ref<SpeechBubble>> Shown() { return Engine::FindAll<SpeechBubble>(); }
    static Engine::Rect Box(const SpeechBubble& bubble, std::size_t child) {
        return bubble.Owner().Child(child).Find<Engine::RectTransform>()->ScreenRect();
    }
    static std::string Text() { return Shown().empty() ? "" : Shown()[0]->Owner().FindBelow<Engine::Label>()->Text(); }

    Testing::Stage stage{Testing::Stage::Bundled};
};

TEST_F(Subtitles, ABubbleStandsOnItsSideWithItsTailOnTheSpeakerAndStaysWhole) {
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
    localization.Select(localization.FindLocale("fr"));
    stage.Seconds(0.5f);
    stage.Run("screenshot bubbles.png");

    const auto bubbles = Shown();
    ASSERT_EQ(bubbles.size(), 11u);
    for (int side = 0; side < 8; ++side) {
        const Vec2 anchor =
            Engine::Camera::Main()->WorldToScreen(stage.Object(std::to_string(side)).GetTransform().Position());
        const Vec2 toBody = Box(*bubbles[side], 0).Center() - anchor;
        EXPECT_EQ(glm::sign(glm::round(toBody / 10.f)), ways[side]) << side;
        EXPECT_LT(glm::distance(Box(*bubbles[side], 1).Center(), anchor), 65) << side;
    }
    const SpeechBubble &flipped = *bubbles[8], &away = *bubbles[9], &wrapped = *bubbles[10];
    EXPECT_LT(flipped.GetTransform().WorldScale().x, 0);
    EXPECT_GT(flipped.Owner().FindBelow<Engine::Label>()->GetTransform().WorldScale().x, 0);
    EXPECT_GT(wrapped.Owner().FindBelow<Engine::Label>()->LineCount(), 1u);
    EXPECT_NEAR(Box(wrapped, 0).x, 10, 0.5);
    EXPECT_TRUE(away.Owner().Child(0).Child(0).IsActive());
    EXPECT_NEAR(Box(away, 1).Max().x, 1280 - 15, 10);

    stage.Run("call away:Transform.position [0, 0]\nframes 1");
    EXPECT_FALSE(away.Owner().Child(0).Child(0).IsActive());
}

TEST_F(Subtitles, WithAutoPlayOffEachLineWaitsForAnyButtonEvenTheLast) {
    Start(Speaker("a", {0, 0}, R"("Margin": 0)", Plain("first")));
    for (const auto& [line, press] : {std::pair{"first", "pad buttonSouth 1"}, {"last", "pointer touch\ntap 9 9"}}) {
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
    stage.Seconds(3);
    EXPECT_EQ(Text(), "last");
}

TEST_F(Subtitles, AMissingMoodOrManagerIsLoggedAndTheCutSceneEnds) {
    Start(Speaker("a", {0, 0}, R"("Margin": 0)", Plain("first") + R"(, "OverrideStyle": true, "Style": "grumpy")"));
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
        for (const int frame : {0, 1, 14, 250, 252, 400}) { // before, in and after the first line, which waits
            stage.Restart();
            stage.StartIn("Garden");
            stage.Run("frames 3\ntap Neighbour\nuntil Blackboard.GameState \"Interacting\"");
            stage.Frames(frame);
            stage.Run(interruption);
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
    const auto inView = [this](const char* name) {
        const Engine::Vec3 at = stage.Object(name).GetTransform().Position();
        return Engine::Rect{0, 0, 1, 1}.Contains(Engine::Camera::Main()->WorldToViewport(at));
    };
    const auto halfHeight = [this] { return std::stof(stage.Print("Camera.halfHeight")); };
    stage.Run("call Blackboard.AllowPauseInTimeline false\nsize 720 1280\nseconds 0.5");
    EXPECT_TRUE(inView("friend"));
    EXPECT_TRUE(inView("Hero"));
    EXPECT_NEAR(halfHeight(), (6 / 2.f + 0.8f) * 1280 / 720, 1e-3); // just wide enough for both

    stage.Run("seconds 0.75\nexpect Camera:Transform.position [0, 0, 0]"); // between the lines
    EXPECT_NEAR(halfHeight(), 5, 1e-4);

    stage.Run("size 1280 720\nseconds 0.75"); // lying down, the last line needs no more room
    EXPECT_TRUE(inView("friend"));
    EXPECT_NEAR(halfHeight(), 5, 1e-4);
}
