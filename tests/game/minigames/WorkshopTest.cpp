/*
 * Plays the bundled workshop through scripted taps, drags and gamepad presses, and breaks off its
 * two games by a restart, the pad or the pause menu. Enter starts a new run on the same profile,
 * so a second call in one test shows what the first run had already saved. OpenPanel and OpenEasel
 * need the scene that Enter loads, and ExpectFreeToWalk proves afterwards that a tap moves the
 * child again. An error logged on the way fails the test in TearDown.
 */
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

/// The bundled workshop, left in every way while one of its games is open.
class WorkshopTest : public testing::Test {
protected:
    void Enter(const std::string& flag = "") {
        stage.Restart();
        stage.Start();
        stage.Run("call SaveManager.SetProfile \"ann\"\ncall GameManager.LoadProfile");
        // Without a flag the profile is taken just as it was saved, with no item received and
        // nothing raised.
        if (!flag.empty())
            stage.Run(fmt::format(R"(call InventoryManager.Receive "data/items.json#key"
                call data/story.json:EncounterContainer.Raise "{}")",
                                  flag));
        stage.Run("call SceneManager.Load \"scenes/Workshop.json\"\nuntil SceneManager.IsLoading false\nframes 2");
    }
    void OpenPanel() { stage.Run("tap \"At the cable box\"\nuntil PanelManager._plugCount 0\nframes 2"); }
    void OpenEasel() { stage.Run("tap 1100 620\nseconds 4\ntap \"At the easel\"\nuntil DrawableImage.Width 760"); }
    void Pad(const std::string& button) { stage.Run(fmt::format("pad {0} 1\npad {0} 0\nseconds 0.5", button)); }
    void ExpectFreeToWalk() {
        stage.Run(
            "tap 500 650\nexpect Child:PlayerController.IsMoving true\nuntil Child:PlayerController.IsMoving false");
    }
    void TearDown() override { EXPECT_EQ(stage.TakeErrors(), ""); }

    Testing::Stage stage{Testing::Stage::Bundled};
};

TEST_F(WorkshopTest, AFinishedPictureIsInTheBagAfterAPowerCut) {
    Enter("Rewired");
    OpenEasel();
    stage.Run("tap Paints/Blue\ntap Thick\ntap Shade\ntap PauseButton\nseconds 0.5\ntap Frame/Resume\ntap Done");
    Enter();
    stage.Run(R"(expect data/story.json:EncounterContainer.Heads ["Painted"])");
    Pad("buttonNorth");
    stage.Run(R"(expect StorageUI._activeItems ["key", "drawing"])");
    EXPECT_EQ(stage.Pixel(803, 353), (Engine::Color32{0x4a, 0x72, 0xc4, 255}));
    Pad("buttonEast");

    // A blank shade cannot take its place.
    OpenEasel();
    // The count of writes is compared because a blank picture must not reach the disk at all, not
    // even to be put right later.
    const int writes = stage.Files().writeCount;
    stage.Run("tap Done\ntap Shade\ntap Clear\ntap Done\ntap Painting/Back");
    EXPECT_EQ(stage.Files().writeCount, writes);
    ExpectFreeToWalk();
}

TEST_F(WorkshopTest, TheCablesStayMendedWhenTheGameEndsDuringTheCheers) {
    Enter("InWorkshop");
    OpenPanel();
    for (const char* shape : {"Heart", "Star", "Drop", "Square"})
        stage.Run(fmt::format("move \"{0} cable/Plug\"\npress\nmove \"{0} socket\"\nrelease\nframes 3", shape));
    // Nothing quits or saves by hand before this restart, so the mended state must have been saved
    // by the last plug going in.
    Enter();
    stage.Run("expect Mended:SceneObject.active true");
}

TEST_F(WorkshopTest, AGamepadCanPauseBothGamesLookInTheBagAndGetOut) {
    Enter("Rewired");
    for (const bool easel : {false, true}) {
        easel ? OpenEasel() : OpenPanel();
        for (const char* button : {"start", "buttonEast", "buttonNorth", "start", "buttonEast", "buttonWest"})
            Pad(button);
        // The game is still open here, so the stick must not move the child. The frames in between
        // give a lock released too early time to show.
        stage.Run("pad leftStick -1 0\nframes 9\nexpect Child:PlayerController.IsMoving false\npad leftStick 0 0");
        stage.Run("expect Controls:SceneObject.active false\nexpect Blackboard.GameplayPaused false");
        Pad("buttonEast");
        ExpectFreeToWalk();
    }
}

TEST_F(WorkshopTest, GoingHomeFromEitherGameLeavesNothingLocked) {
    // An empty scene stands in for the menus, since the test needs only to arrive there and come
    // back.
    stage.File("scenes/Menus.json", R"({"objects": []})");
    for (const bool easel : {false, true}) {
        Enter("Rewired");
        easel ? OpenEasel() : OpenPanel();
        stage.Run(R"(tap PauseButton
            seconds 0.5
            tap Frame/Leave
            seconds 0.5
            tap Frame/Yes
            until SceneManager.ActiveScene "scenes/Menus.json"
            until SceneManager.IsLoading false
            call SceneManager.Load "scenes/Workshop.json"
            until SceneManager.IsLoading false)");
        // The workshop was loaded again without a restart, so a lock left by the abandoned game
        // would still hold the child.
        ExpectFreeToWalk();
    }
}

} // namespace
