/*
 * Opens the debug overlays on small scenes written as JSON, drives them by script and reads their
 * effect from the probe, the printed fields and the log. The authoring flag of the host decides
 * whether they run, and is set before Start. DebugLog covers the text helpers, which need no
 * overlay on the screen.
 */
#include "game/overlays/KRDebug.h"
#include "game/overlays/PointerDebugger.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Quorvel;
using Testing::Probe;
using Testing::Stage;

namespace {

TEST(AnimationOverlay, OpensAndClosesWithoutSkeletonsOrACharacter) {
    Stage stage;
    stage.GetHost().authoring = true;
    ASSERT_TRUE(stage.Start(R"([{"name": "Debug", "components": [{"type": "SkeletonAnimationDebug"}]}])"));
    // The scene has neither a skeleton nor a character, so cycling in both directions works on
    // empty lists and must log no error. The tap closes the overlay, which must also switch its
    // camera off again.
    stage.Run(R"(call SkeletonAnimationDebug.OpenDebug
        frames 3
        expect VirtualCamera.enabled true
        call SkeletonAnimationDebug.CycleSkeleton 1
        call SkeletonAnimationDebug.CycleAnimation -1
        tap 40 140
        frames 2
        expect SkeletonAnimationDebug._active false
        expect VirtualCamera.enabled false)");
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST(Overlays, EventsWithCallsGetButtonsWhichHideWhatLiesBehind) {
    Stage stage;
    stage.GetHost().authoring = true;
    // The first event is an empty list and gets no button. The tap at height 25 therefore hits
    // "first" and the one at 60 hits "second"; were the empty event given a button, both notes
    // would shift.
    ASSERT_TRUE(stage.Add<Probe>().Start(R"([{"name": "Camera", "components": [{"type": "Camera"}]},
      {"name": "Wall", "components": [{"type": "BoxCollider", "size": [40, 40]}]},
      {"name": "Buttons", "id": "p", "components": [{"type": "Probe"}, {"type": "GUIEventDispatcher", "Events": [
        [], [{"target": "#p", "call": "Probe.Note", "with": "first"}], [{"target": "#p", "call": "Probe.Note", "with": "second"}]]}]},
      {"name": "Pointer", "components": [{"type": "PointerDebugger"}]}])"));
    stage.Run("frames 3\ntap 40 25\nframes 2\ntap 40 60\nframes 2");
    EXPECT_EQ(Probe::Take(), "first second");
    // The pointer still rests on the buttons after the last tap, so both they and the wall are
    // listed, the front one first.
    EXPECT_EQ(stage.Print("PointerDebugger._info"), "\"Buttons > Wall\"");
}

// A player never meets a panel, nor what else its object holds, such as what would open it; an author does.
TEST(Overlays, AreForAuthorsAlone) {
    for (const bool authoring : {false, true}) {
        Stage stage;
        stage.GetHost().authoring = authoring;
        ASSERT_TRUE(stage.Add<Probe>().Start(R"([{"name": "Camera", "components": [{"type": "Camera"}]},
          {"name": "Tools", "id": "p", "components": [{"type": "Probe"}, {"type": "GUIEventDispatcher", "Events": [
            [{"target": "#p", "call": "Probe.Note", "with": "pressed"}]]}]},
          {"name": "Plain", "components": [{"type": "Probe"}]}])"));
        stage.Run("frames 3\ntap 40 25\nframes 2");
        EXPECT_EQ(Probe::Take(), authoring ? "pressed" : "") << authoring;
        EXPECT_EQ(stage.Get<Probe>("Tools").IsRunning(), authoring);

        // Here the overlay joins an object that is already running. For a player the whole object
        // must go inactive, which stops the probe beside it too.
        stage.Object("Plain").Add<PointerDebugger>();
        stage.Frames(2);
        EXPECT_EQ(stage.Get<Probe>("Plain").IsRunning(), authoring);
        EXPECT_EQ(stage.Print("Plain:SceneObject.active"), authoring ? "true" : "false");
    }
}

TEST(DebugLog, NamesItemsAndTableEntries) {
    Stage stage(Stage::Bundled);
    stage.File("text/art.en.json", R"({"sign": "art/garden/sun.svg"})");
    ASSERT_TRUE(stage.Start());
    Engine::LocalizedReference asset;
    asset.key = "sign";
    // Each # in the message is replaced by table and entry: "art" is from the name of the text
    // file, "sign" from the key.
    KRDebug::LogLocalizedAsset(asset, "# and #");
    stage.Frames(5);
    EXPECT_THAT(stage.TakeInfos(), testing::HasSubstr("art - sign and art - sign"));
    KRDebug::LogLocalizedAsset({});
    EXPECT_THAT(stage.TakeInfos(), testing::HasSubstr("Table not found - Entry not found"));
    KRDebug::LogCollection("Ages", std::array{4, 5});
    EXPECT_THAT(stage.TakeInfos(), testing::ContainsRegex("<b>Ages</b> \\(.+\\)\n- 4\n- 5"));
}

} // namespace
