/*
 * Starts, resumes and restarts games from the menus, then checks what reached the save, the
 * inventory and the running scene. A test usually stores a profile, enters it, taps objects by
 * name or sends commands to components through the stage, and reads the state back the same way.
 * The stage and the save come from the base fixture, so a step sees what earlier steps left there.
 */
#include "game/screens/chapters/ChapterData.h"
#include "game/sound/SoundManager.h"
#include "support/MenusTest.h"

#include <set>

namespace {

using namespace Quorvel;
using ::testing::HasSubstr;

class PlayTest : public Testing::MenusTest {
protected:
    /// From her home screen, with the key in a game saved in that scene.
    void ResumeAda(const std::string& scene) {
        // The 3 is the number of stickers ada owns; tests below read it back as ObtainedCount 3
        // and on the tile of chapter 1.
        AddProfile("ada", 3);
        Enter("ada");
        // The key and the scene go in after Enter, when ada is the current profile, so they land
        // in her game.
        stage.Run("call InventoryManager.Receive \"data/items.json#key\"");
        Saver().SaveToCache("CurrentScene", scene);
    }
};

TEST_F(PlayTest, AProfileThatWasOnlyEditedNeverGetsTheLoadedOnesThings) {
    for (const std::string act : {"InGameLauncher.PlayGame", "MenuOptions:ShowHideHandler.Show"}) {
        SCOPED_TRACE(act);
        Launch();
        // Different languages let the last check tell whose options were written into bob's save.
        AddProfile("bob", 0, [](Profile& p) { p.Options.Lang.SetLocale("fr"); });
        Saver().SetProfile("bob");
        Saver().SaveToCache("CurrentScene", std::string("scenes/Garden.json"));
        AddProfile("ada", 3, [](Profile& p) { p.Options.Lang.SetLocale("en"), p.LastTimeLoaded = "9999"; });
        Enter("ada");
        // Text is read while the list is being built, so before the first of these taps. It picks
        // bob's edit button whichever slot he is in.
        Tap({"Players", "Profiles/View/Edit", Text("Slot 1/Name") == "bob" ? "Edit 1" : "Edit 2", "Editor/View/Back"});
        // Backing out of the editor leaves bob current although ada's game was the one loaded,
        // which is the state the rest of the test needs.
        ASSERT_EQ(Saver().ProfileGuid(), "bob");

        // Any of ada's 3 stickers left in memory would show here as a count other than 0.
        stage.Run("call " + act + "\nseconds 1\nexpect StickerCollection.ObtainedCount 0\nquit");
        Launch();
        EXPECT_EQ(Saver().SetProfile("bob")->Options.Lang.LocaleCode(), "fr");
    }
}

TEST_F(PlayTest, WithoutAProfileNothingStartsAndNothingIsWritten) {
    for (const std::string act : {"InGameLauncher.PlayGame", "InGameLauncher.PlayNewGame",
                                  "CheckpointLoader.LoadCheckpoint 1", "MenuOptions:ShowHideHandler.Show"}) {
        // Hide closes what Show may have opened, so the next act starts from the same menus.
        stage.Run("call " + act + "\nseconds 1\ncall MenuOptions:ShowHideHandler.Hide");
        EXPECT_THAT(stage.TakeWarnings(), HasSubstr("No profile")) << act;
    }
    stage.Run("expect SceneManager.ActiveScene \"scenes/Menus.json\"");
    EXPECT_EQ(stage.Files().writeCount, 0);
}

TEST_F(PlayTest, ASavedSceneThatIsGoneContinuesInTheGardenWithEverythingKept) {
    ResumeAda("scenes/Attic.json");
    Tap({"Beat/Play"});
    Arrive("Garden");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("Attic"));
    // The key survives the fallback, and the saved scene is now the one that was really entered.
    stage.Run("expect InventoryManager.Inventory [\"key\"]\nexpect GameManager.GetSavedScene \"scenes/Garden.json\"");
}

TEST_F(PlayTest, WhenNoSceneLoadsTheMenusGoOnWithTheirMusic) {
    ResumeAda("scenes/Garden.json");
    // Garden is also the fallback of the test above, so with its file cut to one brace there is no
    // scene left to fall back on.
    stage.File("scenes/Garden.json", "{");
    Tap({"Beat/Play"});
    stage.Seconds(3);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("Garden"));
    EXPECT_TRUE(stage.Get<SoundManager>().ActiveMusicClip());
    stage.Run("expect GameManager.IsInPlay false");
}

TEST_F(PlayTest, TheSavedGameIsOnlyReplacedAfterAYes) {
    ResumeAda("scenes/Workshop.json");
    // Checkpoints count from 0 while tiles count from 1, so the eleven chapters are 0 to 10 and 11
    // is the first index past the end.
    stage.Run("call CheckpointLoader.LoadCheckpoint 11");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("no chapter 11"));
    Tap({"Home/View/Chapters", "Chapter 1", "Jumping/View/Frame/No", "Chapters/View/Back"});
    Tap({"Home/View/Restart", "Restarting/View/Frame/No"});
    stage.Run("expect InventoryManager.Inventory [\"key\"]\nexpect GameManager.GetSavedScene \"scenes/Workshop.json\"");

    Tap({"Home/View/Restart", "Restarting/View/Frame/Yes"});
    Arrive("Garden");
    // A restart empties the inventory but keeps the stickers, which outlast a single game.
    stage.Run("expect InventoryManager.Inventory []\nexpect StickerCollection.ObtainedCount 3");
}

TEST_F(PlayTest, TheChapterWindowStopsAtBothEndsAndTilesCountTheirStickers) {
    ResumeAda("");
    Tap({"Home/View/Chapters"});
    EXPECT_EQ(Text("Chapter 1/Chapter/Stickers/Obtained"), "3");
    // The moves add up: five of eleven tiles show, so the first can be 1 to 7, and 1 + 2 gives 3.
    // Adding 2147483647 to that would overflow an int if the sum were made before clamping.
    for (const auto& [increment, first] : {std::pair(-1, 1), {2, 3}, {2147483647, 7}, {1, 7}, {-10, 1}}) {
        stage.Run("call ChapterSelection.Navigate " + std::to_string(increment));
        for (int tile = 1; tile <= 11; ++tile)
            EXPECT_EQ(IsShown("Chapter " + std::to_string(tile)), tile >= first && tile < first + 5) << increment;
    }
}

TEST_F(PlayTest, LockedAndComingChaptersSaySoAndStartNothing) {
    // The first chapter has a scene but is not available, so it shows a lock; the second is
    // available but has no scene, so it shows as coming soon. Chapter 3 has no entry, and tapping
    // it must start nothing either.
    stage.File("data/chapters.json", R"({"type": "ChapterData", "_data": [
      {"Name": "Shut", "LoadedScene": "scenes/Garden.json", "SelectionBackground": "art/chapters/key.svg"},
      {"Name": "Unwritten", "Available": true}]})");
    Launch();
    AddProfile("ada");
    Enter("ada");
    Tap({"Home/View/Chapters", "Chapter 1", "Chapter 2", "Chapter 3"});
    stage.Run("expect SceneManager.IsLoading false\nexpect GameManager.IsInPlay false");
    EXPECT_EQ(Text("Chapter 1/Chapter/Name"), "Shut");
    EXPECT_TRUE(IsShown("Chapter 1/Lock") && !IsShown("Chapter 1/Chapter/Stickers"));
    EXPECT_TRUE(IsShown("Chapter 2/Soon") && !IsShown("Chapter 2/Chapter"));
}

TEST_F(PlayTest, EveryChapterStartsInItsSceneWithItsFlagAndThings) {
    const char *key = R"(["key"])", *both = R"(["key","drawing"])";
    // The row number is the checkpoint's index. Things are compared as printed text, so their
    // order counts too.
    const std::pair<std::string, const char*> starts[] = {
        {"", "[]"},           {"GotKey", key},      {"InWorkshop", key},  {"Rewired", key},
        {"Painted", both},    {"Painted", both},    {"WispsFound", both}, {"WispsFound", both},
        {"WispsFound", both}, {"WispsFound", both}, {"WispsGone", both}};
    // A multiset keeps duplicates, so equal sizes here and in the set at the end prove that no
    // sticker belongs to two chapters.
    std::multiset<std::string> stickers;
    AddProfile("ada");
    for (int index = 0; const auto& [flag, things] : starts) {
        SCOPED_TRACE(index);
        Launch();
        Enter("ada");
        const ChapterData::ChapterInfo chapter = stage.Asset<ChapterData>("data/chapters.json").At(index);
        for (const auto& sticker : chapter.CollectibleStickers)
            stickers.insert(sticker->Id);
        // The index moves on here, after its last use in this round.
        stage.Run("call CheckpointLoader.LoadCheckpoint " + std::to_string(index++));
        EXPECT_EQ(stage.Print("data/story.json:EncounterContainer.Heads"), flag.empty() ? "[]" : "[\"" + flag + "\"]");
        EXPECT_EQ(stage.Print("InventoryManager.Inventory"), things);
        stage.Run("until GameManager.GetSavedScene \"" + chapter.LoadedScene + "\"");
        // "none" comes back when nothing was saved, which keeps that apart from a saved empty
        // scene.
        EXPECT_EQ(Saver().Load<std::string>("PreviousScene", "none"), chapter.PreviousScene);
        stage.Run("seconds 1\nuntil Blackboard.GameState \"None\"");
    }
    EXPECT_EQ(stickers.size(), 51U);
    EXPECT_EQ(std::set(stickers.begin(), stickers.end()).size(), 51U);
}

} // namespace
