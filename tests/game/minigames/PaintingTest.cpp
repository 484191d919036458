/*
 * Paints on a paper in a staged scene with mouse and finger, and checks both the texture and the
 * rendered screen. At reads the texture, stage.Pixel the screen, so a test can tell whether a
 * stroke also became visible. The later tests save and load the picture through TextureLoader, per
 * profile, and tamper with the stage's file system to see how damaged files and failed writes are
 * handled.
 */
#include "game/GameManager.h"
#include "game/minigames/drawing/DrawableImage.h"
#include "game/saves/SaveManager.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace {

using Engine::Color32;
using testing::HasSubstr;

constexpr Color32 White{255, 255, 255, 255}, Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Blank{255, 255, 255, 0};

/// A paper of 100 × 100 pixels, which covers the screen from (440, 160) to (840, 560).
class PaintingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(stage.Start(R"([{"name": "Screen", "id": "screen", "components": [
            {"type": "Canvas"}, {"type": "PointerEventSystem"}, {"type": "BrushSettings", "radius": 3},
            {"type": "ColorButtonHandler", "_colorButtons": ["#red"]}], "children": [
            {"name": "Paper", "components": [{"type": "RectTransform", "size": [600, 600]},
              {"type": "Image", "sprite": {"type": "Sprite", "texture": {"type": "Texture", "id": "paint", "size": [100, 100]}}},
              {"type": "DrawableImage", "brushSettings": "#screen"}, {"type": "TextureLoader", "_guid": "Drawing", "texture": "#paint"}]},
            {"name": "Red", "id": "red", "position": [-800, 0], "components": [{"type": "RectTransform", "size": [99, 99]}, {"type": "Image"},
              {"type": "BrushSettingButton", "brushSettings": "#screen", "color": "#ff0000", "radius": 5}]}]}])"));
        stage.Frames(2);
    }

    // Rows count from the bottom, and one texture pixel covers 4 screen pixels. Screen point (640,
    // 200) is therefore x = (640 - 440) / 4 = 50 and y = (560 - 200) / 4 = 90.
    Color32 At(int x, int y) {
        return Engine::ToColor32(stage.Get<Pravik::Drawing::DrawableImage>().Texture->PixelAt(x, y));
    }
    static std::string Path() {
        return Quorvel::GameManager::Instance()->SaveSystem()->DirectoryPath() + "/Drawing.png";
    }

    Testing::Stage stage{Testing::Stage::Game};
};

TEST_F(PaintingTest, StrokesFollowMouseAndFingerOntoTheScreenAndAreNotJoined) {
    EXPECT_EQ(stage.Pixel(640, 200), White);
    stage.Run("move 480 200\npress\nmove 800 200\nrelease\ntap Red\npointer touch\ntap 800 520");
    EXPECT_EQ(At(50, 90), Black);
    // The mouse stroke ends at (90, 90) and the finger taps at (90, 10). A line joining the two
    // would cross (90, 50).
    EXPECT_EQ(At(90, 50), White);
    EXPECT_EQ(stage.Pixel(640, 200), Black);
    EXPECT_EQ(stage.Pixel(800, 520), Red);
    stage.Run("call DrawableImage.Reset");
    EXPECT_EQ(stage.Pixel(640, 200), White);
}

TEST_F(PaintingTest, PressesMeantForAMenuOrForOpeningThePaperLeaveNoMark) {
    // Both presses begin while painting is impossible, first during a pause and then with the
    // paper hidden, and are still held when it becomes possible again. Only a press that starts on
    // the open paper may paint, as the tap further down does.
    stage.Run("call Blackboard.GameplayPaused true\nmove Paper\npress\ncall Blackboard.GameplayPaused false\nframes "
              "2\nrelease");
    stage.Run("call Paper:SceneObject.active false\npress\ncall Paper:SceneObject.active true\nframes 2\nrelease");
    EXPECT_EQ(At(50, 50), White);
    stage.Run("tap Paper");
    EXPECT_EQ(At(50, 50), Black);
}

TEST_F(PaintingTest, LocksHoldTheColourAndATemporaryOneIsGivenBack) {
    // The handler's lock blocks the whole button, so the radius stays 3. BrushSettings' own lock
    // holds only the colour: green stays while the radius becomes 5. ApplyBuffer then brings back
    // the black from before the temporary green. After red is chosen in the normal way, a second
    // ApplyBuffer must leave it alone.
    stage.Run(R"(call ColorButtonHandler.SetColorLock true
        tap Red
        expect BrushSettings.radius 3
        call ColorButtonHandler.SetColorLock false
        call BrushSettings.SetColor ["#00ff00", true]
        call BrushSettings.ColorLocked true
        tap Red
        expect BrushSettings.color "#00ff00"
        expect BrushSettings.radius 5
        call BrushSettings.ApplyBuffer
        expect BrushSettings.color "#000000"
        tap Red
        call BrushSettings.ApplyBuffer
        call BrushSettings.SetBrush "PressureBrush"
        tap Paper)");
    EXPECT_EQ(At(50, 50), Red);
    auto& settings = stage.Get<Pravik::Drawing::BrushSettings>();
    // A refused type must leave the current brush in place, which the next check confirms.
    EXPECT_THROW(settings.SetBrush(static_cast<Pravik::Drawing::BrushType>(2)), Engine::Error);
    EXPECT_EQ(settings.brush->Type(), Pravik::Drawing::BrushType::PressureBrush);
}

TEST_F(PaintingTest, EachProfileHasItsOwnPictureAndNobodyHasNone) {
    // No profile has been chosen yet, so Save must not write at all.
    stage.Run("tap 480 200\ncall TextureLoader.Save");
    EXPECT_EQ(stage.Files().writeCount, 0);
    stage.Run("call SaveManager.SetProfile \"ann\"\ncall TextureLoader.Save");
    stage.Run("call SaveManager.SetProfile \"bob\"\ncall TextureLoader.Load");
    // Bob has no file, so Load must clear away Ann's picture instead of leaving it on the paper.
    EXPECT_EQ(At(10, 90), Blank);
    stage.Run("call SaveManager.SetProfile \"ann\"\ncall TextureLoader.Load");
    EXPECT_EQ(stage.Pixel(480, 200), Black);
    EXPECT_EQ(stage.Pixel(480, 520), White);
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST_F(PaintingTest, AnUnusableFileIsLoggedShownBlankAndLeftAlone) {
    stage.Run("call SaveManager.SetProfile null\ncall TextureLoader.Save");
    // The contents are an empty file, a PNG cut off after 60 bytes and an intact PNG of the wrong
    // shape. The last has 50 × 200 = 10,000 pixels, as many as the paper, so comparing the count
    // alone would accept it. The list is built before the loop first overwrites the file, so Read
    // still gets the good save.
    for (const std::string& bytes :
         {std::string(), stage.Files().Read(Path()).substr(0, 60), Engine::Texture(50, 200).Pixels().EncodePng()}) {
        stage.Files().Write(Path(), bytes);
        stage.Run("call DrawableImage.Reset\ncall TextureLoader.Load");
        EXPECT_THAT(stage.TakeErrors(), HasSubstr("Drawing.png"));
        EXPECT_EQ(At(50, 50), Blank);
        EXPECT_EQ(stage.Files().Read(Path()), bytes);
    }
}

TEST_F(PaintingTest, AFailedSaveKeepsTheEarlierPicture) {
    stage.Run("call SaveManager.SetProfile null\ncall TextureLoader.Save\ntap Paper");
    const std::string earlier = stage.Files().Read(Path());
    int failures = 0;
    for (;; ++failures) {
        // Lets the failure come one file operation later in each round until a save gets through
        // without an error. After every failed round the earlier file must be unchanged; -1 turns
        // the failures off so that the file can be read.
        stage.Files().failAfter = failures;
        stage.Run("call TextureLoader.Save");
        stage.Files().failAfter = -1;
        if (stage.TakeErrors().empty())
            break;
        EXPECT_EQ(stage.Files().Read(Path()), earlier);
    }
    // Without at least one failed round the loop would have checked nothing.
    EXPECT_GT(failures, 0);
    EXPECT_NE(stage.Files().Read(Path()), earlier);
}

} // namespace
