#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/toolkit/tweens/TweenBase.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using Pravik::UI::TweenBase;
using testing::ElementsAre;
using Testing::Probe;

class TweenTest : public Testing::InterfaceTest {
protected:
    /// A half-transparent red square of 100 pixels in the middle, with the components, and something to aim at.
    void Square(const std::string& components) {
        Build(R"({"name": "Target", "id": "target", "position": [300, 0], "rotation": -90, "scale": 3},
                 {"name": "Square", "id": "square", "components": [{"type": "RectTransform", "size": [100, 100]},
                    {"type": "Image", "color": [1, 0, 0, 0.5]}, {"type": "CanvasGroup"},)" +
              components + "]}");
    }

    TweenBase& Tweener() { return stage.Get<TweenBase>("Square"); }
    Transform& Moved() { return stage.Object("Square").GetTransform(); }
};

TEST_F(TweenTest, AReversedRunReturnsFromWhereItStandsInItsShareOfTheTime) {
    Square(
        R"({"type": "TweenScale", "scaleDelta": [4, 0, 0], "duration": 1, "onStart": @start, "onForwardStart": @forth,
               "onBackStart": @back, "onComplete": @end, "onForwardComplete": @there, "onBackComplete": @home})");
    Tweener().TweenForward();
    stage.Frames(15);
    EXPECT_NEAR(Moved().LocalScale().x, 2, 1e-4);
    Tweener().TweenBack();
    stage.Frames(14);
    EXPECT_NEAR(Moved().LocalScale().x, 1 + 1 / 15.f, 1e-4);
    EXPECT_EQ(Probe::Take(), "start forth start back");
    stage.Frames();
    EXPECT_EQ(Moved().LocalScale().x, 1);
    EXPECT_EQ(Probe::Take(), "end home");

    Tweener().TweenBack(); // nothing left to cover
    stage.Frames();
    EXPECT_EQ(Probe::Take(), "start back end home");
}

TEST_F(TweenTest, EveryKindReachesItsEndAndComesBack) {
    const std::pair<std::string, std::array<int, 4>> kinds[] = {
        {R"("TweenScale", "scaleDelta": [1, 0, 0], "easeType": 30)", {540, 310, 200, 100}},
        {R"("TweenRotation", "rotationDelta": [0, 0, -45])", {569, 289, 141, 141}},
        {R"("TweenRectTransform", "transformation": [50, 0, 0, 20], "easeType": "OutBack")", {640, 300, 100, 120}},
        {R"("TweenRectTransform", "transformation": [0, 0, 20, 40], "relative": false)", {630, 340, 20, 40}},
        {R"("TweenTo", "tweenedObject": "#square", "target": "#target", "applyPosition": true, "applyScale": true)",
         {790, 210, 300, 300}},
        {R"("TweenToTransform", "tweenedObject": "#square", "target": "#target", "applyPosition": true, "applyRotation": true)",
         {890, 310, 100, 100}},
    };
    for (const auto& [kind, end] : kinds) {
        SCOPED_TRACE(kind);
        stage.Restart();
        Square(R"({"type": )" + kind + "}");
        Tweener().TweenForward(); // before its first frame
        stage.Frames(9);
        EXPECT_NE(Box("Square"), end);
        stage.Frames(9);
        EXPECT_EQ(Box("Square"), end);
        Tweener().TweenBack();
        stage.Frames(18);
        EXPECT_THAT(Box("Square"), ElementsAre(590, 310, 100, 100));
    }
}

TEST_F(TweenTest, DisablingBeforeTheFirstFrameLeavesTheElementAsAuthored) {
    Square(R"({"type": "TweenScale", "onBackComplete": @home}, {"type": "TweenUiColor"},
              {"type": "TweenRectTransform", "transformation": [1, 1, 1, 1]})");
    stage.Object("Square").SetActive(false);
    EXPECT_THAT(Box("Square"), ElementsAre(590, 310, 100, 100));
    EXPECT_EQ(stage.Get<Image>("Square").color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Probe::Take(), "home");
}

TEST_F(TweenTest, ARunDiesWithItsHostEvenWhenThatIsBackWithinTheFrame) {
    Square(
        R"({"type": "TweenUiColor", "tweenColor": false, "duration": 1, "resetOnDisable": false, "onComplete": @end})");
    Tweener().TweenForward();
    stage.Frames(30);
    stage.Object("Square").SetActive(false);
    stage.Object("Square").SetActive(true);
    stage.Frames(60);
    EXPECT_NEAR(Tweener().Completion(), 0.5f, 1e-4);
    EXPECT_NEAR(stage.Get<Image>("Square").color.a, 0.75f, 1e-4);
    EXPECT_EQ(stage.Get<Image>("Square").color.g, 0);
    EXPECT_EQ(Probe::Take(), "");
}

TEST_F(TweenTest, AFullTurnIsTurnedAfterItsDelayAndUnwoundTheWayItCame) {
    Square(R"({"type": "TweenRotation", "rotationDelta": [0, 0, 360], "duration": 1, "delay": 0.5})");
    Tweener().TweenForward();
    stage.Frames(30 + 45);
    EXPECT_NEAR(Moved().LocalEulerAngles().z, 270, 0.1);
    Tweener().TweenBack();
    stage.Frames(30 + 30);
    EXPECT_NEAR(Moved().LocalEulerAngles().z, 90, 0.1);
}

TEST_F(TweenTest, ABackRunCanStartOnTheTargetAndMovesWhileTimeStandsStill) {
    Square(R"({"type": "TweenToTransform", "tweenedObject": "#square", "target": "#target", "applyPosition": true,
               "_startReverseOnTarget": true, "duration": 1}, {"type": "TimeFreeze"})");
    Tweener().TweenBack();
    stage.Frames(20);
    EXPECT_NEAR(Moved().LocalPosition().x, 200, 0.01);
    EXPECT_EQ(Tweener().Completion(), 1);
}

TEST_F(TweenTest, ATogglerDrivesEveryTweenOfAnObjectFromBeforeItsFirstFrame) {
    Square(R"({"type": "TweenFloatEvent", "fromValue": 0.2, "toValue": 0.6, "onForwardStart": @forth,
               "onFloatChanged": [{"target": "#square", "call": "CanvasGroup.alpha"}]},
              {"type": "TweenScale", "scaleDelta": [1, 1, 0]}, {"type": "TweenToggler", "tweenedObjects": ["#square"]})");
    const float& alpha = stage.Get<CanvasGroup>("Square").alpha;
    stage.Run("call TweenToggler.Toggle true\ncall TweenToggler.Toggle true\nseconds 1");
    EXPECT_EQ(Probe::Take(), "forth");
    EXPECT_EQ(alpha, 0.6f);
    EXPECT_EQ(Moved().LocalScale().x, 2);
    stage.Run("call TweenToggler.Toggle\nseconds 1");
    EXPECT_EQ(alpha, 0.2f);
    Tweener().ResetTween();
    EXPECT_EQ(alpha, 0);
}

TEST_F(TweenTest, AFadeTakesItsDurationWhateverTheDistanceAndBlocksUntilItIsOut) {
    Square(R"({"type": "CanvasGroupFader", "maxAlpha": 1, "duration": 1, "onFadeInStart": @in, "onFadeOutStart": @out,
               "onFadeInComplete": @shown, "onFadeOutComplete": @gone})");
    const auto& group = stage.Get<CanvasGroup>("Square");
    stage.Run("call CanvasGroupFader.Fade true\ncall CanvasGroupFader.Fade false\nframes 12");
    EXPECT_NEAR(group.alpha, 0.8f, 1e-3);
    stage.Run("call CanvasGroupFader.Fade true\nframes 57");
    EXPECT_EQ(Probe::Take(), "out in");
    stage.Frames(5);
    EXPECT_EQ(Probe::Take(), "shown");
    EXPECT_TRUE(group.blocksPointer);

    stage.Run("call CanvasGroupFader.duration 0\ncall CanvasGroupFader.Fade false");
    EXPECT_EQ(Probe::Take(), "out gone");
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksPointer);
}

} // namespace
