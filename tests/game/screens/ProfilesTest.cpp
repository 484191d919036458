/*
 * Takes player profiles through the start screen, the editor and the search, and checks that
 * names, avatars and progress survive on disk. Most tests tap their way to the editor, type or set
 * a name, confirm it, then launch again so that the slots are filled from the stored files. The
 * stage's file system is part of the test: it can be watched, declared full or given a damaged
 * save. Slots list the latest profiles first, so an edited profile moves to slot 1 after a
 * relaunch.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/TextField.h"
#include "support/MenusTest.h"

#include <algorithm>

namespace {

using namespace Quorvel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ProfilesTest : public Testing::MenusTest {
protected:
    // Compares addresses, not pixels: it holds when the image points at the very sprite the stage
    // returns for that path.
    bool Shows(const std::string& object, const std::string& picture) {
        return stage.Get<Engine::Image>(object).sprite.Get() ==
               &stage.Asset<Engine::Sprite>("art/avatars/" + picture + ".svg");
    }

    // Names of the visible rows, top to bottom. Profiles start at child 2, so the third profile is
    // child 4; rows that the search filters out are inactive and skipped.
    std::vector<std::string> Rows() {
        std::vector<std::string> names;
        const Engine::SceneObject& rows = stage.Object("List/Rows");
        for (std::size_t i = 2; i < rows.ChildCount(); ++i)
            if (rows.Child(i).IsActive())
                names.push_back(rows.Child(i).FindBelow<Engine::Label>()->Text());
        return names;
    }
};

TEST_F(ProfilesTest, ASecondRunContinuesWhereTheFirstQuitAndASecondChildStartsFresh) {
    Tap({"Beat/Start", "Slot 1"});
    stage.Run("type Zoé");
    Tap({"Frame/Done", "Beat/Play"});
    Arrive("Garden");
    // Waits for the scene's opening to end, as the sticker is tapped right after.
    stage.Run("until Blackboard.GameState \"None\"");
    Tap({"Sticker 2"});
    stage.Run("until Blackboard.GameState \"None\"\ncall InventoryManager.Receive \"data/items.json#key\"");
    stage.Run("call SceneManager.Load \"scenes/Workshop.json\"");
    Arrive("Workshop");
    stage.Run("until Blackboard.GameState \"None\"");
    // The tap on the music bar sets the volume to about half, which the second run reads back as
    // 0.5.
    Tap({"PauseButton", "Frame/Settings", "Music/Bar", "LanguageTab", "Languages/French"});
    // Kept in locals because the launches below replace the running game. A count of 0 would let
    // the later comparison pass on a fresh save, so it is ruled out first.
    const std::string file = Saver().SavePath(), stickers = stage.Print("StickerCollection.ObtainedCount");
    EXPECT_NE(stickers, "0");
    stage.Run("quit");

    Launch();
    Enter("zoé");
    EXPECT_EQ(Text("Home/View/Chapters/Caption"), "Chapitres");
    Tap({"Home/View/Settings"});
    EXPECT_NEAR(std::stof(stage.Print("Volumes/Music:Slider.value")), 0.5, 0.01);
    Tap({"MenuOptions/View/Frame/Back", "Beat/Play"});
    Arrive("Workshop");
    EXPECT_EQ(stage.Print("SceneManager.PreviousScene"), R"("scenes/Garden.json")");
    EXPECT_EQ(stage.Print("InventoryManager.Inventory"), R"(["key"])");
    EXPECT_EQ(stage.Print("StickerCollection.ObtainedCount"), stickers);
    stage.Run("quit");

    Launch();
    Enter("zoé");
    Tap({"Players", "Slot 2", "Dice"});
    // Read after zoé's game has been left and before the new profile is confirmed, so that any
    // difference at the end comes from the second child's game.
    const std::string before = stage.Files().Read(file);
    Tap({"Frame/Done", "Beat/Play"});
    Arrive("Garden");
    stage.Run("expect InventoryManager.Inventory []\nexpect StickerCollection.ObtainedCount 0");
    stage.Run("expect SceneManager.PreviousScene \"\"\nquit");
    EXPECT_EQ(stage.Files().Read(file), before);
}

TEST_F(ProfilesTest, AValidatedNameSurvivesACrashAndABlankOneCannotBeValidated) {
    Tap({"Beat/Start"});
    EXPECT_EQ(Text("Slot 1/Name"), "???");
    EXPECT_FALSE(IsShown("Profiles/View/Edit") || IsShown("Everyone"));
    // Slot 3 is tapped, yet the name appears in slot 1 after the relaunch: slots fill from the
    // first, whichever one was used.
    Tap({"Slot 3"});
    // A plain space and a no-break space are both blank, and neither Enter nor Done gets past the
    // editor with them.
    stage.Run("key space\ntype \u00a0\nkey enter");
    Tap({"Frame/Done"});
    EXPECT_EQ(Screen(), R"("Editor")");
    stage.Run("call TextField.text \"\"\ntap NameField\ntype ÉLOÏSE\nkey enter");
    // There is no quit before this launch, so the name is found again only if validating it had
    // already written it. It comes back in lower case, accented capitals included.
    Launch();
    Tap({"Beat/Start"});
    EXPECT_EQ(Text("Slot 1/Name"), "éloïse");
}

TEST_F(ProfilesTest, ANewProfileReachesTheDiskWithItsNameInItsFirstWrite) {
    std::vector<std::string> saves; // what each write of a save would leave, if it were the last
    // Matches the file name anywhere in the path, so a copy written to another folder first is
    // caught as well.
    stage.Files().watch = [&](const std::string& path, std::string_view bytes) {
        if (path.find("GameData.json") != std::string::npos)
            saves.emplace_back(bytes);
    };
    Tap({"Beat/Start", "Slot 1"});
    stage.Run("type Zoé");
    Tap({"Frame/Done"});
    // The hook refers to a local of this test while the stage belongs to the fixture, so it must
    // be removed before the test returns.
    stage.Files().watch = nullptr;
    // With no write at all, the loop below would pass without checking anything.
    ASSERT_FALSE(saves.empty());
    for (const std::string& save : saves)
        EXPECT_THAT(save, HasSubstr(R"("Name": "zoé")"));
}

TEST_F(ProfilesTest, ANewProfileThatCannotBeWrittenIsNotMadeAndTheEditorKeepsItsName) {
    Tap({"Beat/Start", "Slot 1"});
    stage.Run("type Zoé");
    stage.Files().isFull = true;
    // The second attempt must end like the first: same screen, same name in the field, no current
    // profile and exactly one line of error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap({"Frame/Done"});
        EXPECT_EQ(Screen(), R"("Editor")");
        EXPECT_EQ(stage.Print("NameField:TextField.text"), R"("zoé")");
        EXPECT_EQ(Saver().CurrentProfile(), nullptr);
        const std::string errors = stage.TakeErrors();
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_THAT(errors, HasSubstr(Saver().ProductPath() + "/"));
    }
    // Saving without a current profile must not create a folder either.
    stage.Run("call SaveManager.SaveToFile\ncall SaveManager.SaveSceneData");
    // A folder that does not exist counts as an empty one, since either means that nothing was
    // left behind.
    const auto folders = [&] {
        return stage.Files().IsFolder(Saver().ProductPath()) ? stage.Files().List(Saver().ProductPath())
                                                             : std::vector<std::string>();
    };
    EXPECT_THAT(folders(), ElementsAre());
    EXPECT_FALSE(stage.Files().IsFolder(Saver().StagingPath()));

    stage.Files().isFull = false; // room again
    // The name is still in the field, so confirming again is enough once there is room.
    Tap({"Frame/Done"});
    EXPECT_EQ(Screen(), R"("Home")");
    EXPECT_EQ(folders().size(), 1U);
    Launch();
    Tap({"Beat/Start"});
    EXPECT_EQ(Text("Slot 1/Name") + Text("Slot 2/Name"), "zoé???");
}

TEST_F(ProfilesTest, ANameOfNothingThatShowsCannotBeValidated) {
    Tap({"Beat/Start", "Slot 1"});
    // The doubled backslashes hand the escapes to the script as text, which decodes them itself.
    // The last name passes because one visible letter is enough, even beside a character that
    // draws as nothing.
    const std::pair<const char*, const char*> names[] = {{"\\u007f", "false"}, // delete
                                                         {"\\u0085", "false"}, // next line
                                                         {"\\u200b", "false"}, // zero-width space
                                                         {"\\u2060\\u00a0\\ufeff", "false"},
                                                         {"\\u3164", "false"}, // a filler that fonts leave blank
                                                         {"zo\\u200b", "true"}};
    for (const auto& [name, isValid] : names) {
        // Sets the text directly, because typing would drop some of these characters before the
        // check on the whole name could see them.
        stage.Run(fmt::format("call NameField:TextField.text \"{}\"", name));
        EXPECT_EQ(stage.Print("Editor/View/Frame/Done:Button.interactable"), isValid) << name;
    }
    // The loop ended on a valid name, so an invalid one is put back before Done is tapped.
    stage.Run("call NameField:TextField.text \"\\u200b\"");
    Tap({"Frame/Done"});
    EXPECT_EQ(Screen(), R"("Editor")");
    EXPECT_EQ(Saver().CurrentProfile(), nullptr);
}

// Twelve characters as a reader counts them, each of them whole and drawn by the font. A name saved before names kept
// to that is shown as it is, less what the font cannot draw, and kept whole when its profile is edited.
TEST_F(ProfilesTest, ANameHoldsTwelveWholeCharactersThatShowAndAnOlderOneIsKept) {
    // The flag is two code points that a reader counts as one character; the face is a single one.
    // The font draws neither.
    const std::string face = "\U0001F642", flag = "\U0001F1EB\U0001F1F7";
    AddProfile("zo\u00e9" + face, 0, {}, "zoe");
    Tap({"Beat/Start", "Slot 2"});
    // Eleven letters leave one place. The flag is refused although it would fit by count, q with
    // its combining tilde takes the place as one character, and z finds the name full.
    stage.Run("type abcdefghijk" + flag + "\ntype q\u0303\ntype z");
    EXPECT_EQ(stage.Print("ProfileEditionMenu.Pseudo"), "\"abcdefghijkq\u0303\"");
    Tap({"Frame/Done"});
    EXPECT_EQ(Screen(), R"("Home")");

    Launch();
    Tap({"Beat/Start"});
    EXPECT_EQ(Text("Slot 1/Name"), "abcdefghijkq\u0303");
    EXPECT_EQ(Text("Slot 2/Name"), "zo\u00e9" + face);
    Tap({"Profiles/View/Edit", "Edit 2"});
    // The second face is refused and ñ is added, while the face saved earlier stays: the rule
    // applies to what is typed, not to what is already there.
    stage.Run("type " + face + "\u00f1");
    Tap({"Frame/Done"});
    Launch();
    Tap({"Beat/Start"});
    EXPECT_EQ(Text("Slot 1/Name"), "zo\u00e9" + face + "\u00f1");
}

// What draws as nothing is kept out of a name as it is typed, as is an accent typed alone after a letter that did not
// fit. A name saved before with such characters is shown and kept as it was.
TEST_F(ProfilesTest, TypingKeepsWhatDrawsAsNothingOutOfANameButAnEarlierOneKeepsIt) {
    const std::string earlier = "\u200bzo\u200de\u202e\ufeff";
    AddProfile(earlier, 0, {}, "earlier");
    Tap({"Beat/Start", "Slot 2"});
    // Four characters that draw as nothing are dropped from between the letters, which leaves
    // "zoe".
    stage.Run("type \u200bZo\u200de\u202e\ufeff");
    EXPECT_EQ(stage.Print("ProfileEditionMenu.Pseudo"), R"("zoe")");
    // The e does not fit after twelve letters. The accent typed next must not settle on the l,
    // although that would leave the count at twelve.
    stage.Run("call NameField:TextField.text \"\"\ntype abcdefghijkl\ntype e\ntype \u0301");
    EXPECT_EQ(stage.Print("ProfileEditionMenu.Pseudo"), R"("abcdefghijkl")");
    Tap({"Frame/Done"});

    Launch();
    Tap({"Beat/Start"});
    EXPECT_EQ(Text("Slot 1/Name"), "abcdefghijkl");
    EXPECT_EQ(Text("Slot 2/Name"), earlier);
    Tap({"Profiles/View/Edit", "Edit 2"});
    EXPECT_EQ(stage.Get<Engine::TextField>("NameField").Text(), earlier);
    Tap({"Frame/Done"});
    Launch();
    Tap({"Beat/Start"});
    EXPECT_EQ(Text("Slot 1/Name"), earlier);
}

TEST_F(ProfilesTest, CarouselsGoRoundAndBackingOutOrRefusingToDeleteChangesNothing) {
    AddProfile("ada");
    // Previous on the first picture goes round to the last, the owl and the night background; Next
    // from there returns to the fox.
    Tap({"Beat/Start", "Profiles/View/Edit", "Edit 1", "Animals/Previous", "Colours/Previous"});
    EXPECT_TRUE(Shows("Animals/Picture", "owl") && Shows("Colours/Picture", "background-night"));
    Tap({"Animals/Next"});
    EXPECT_TRUE(Shows("Animals/Picture", "fox"));
    // The animal has moved on from the fox here, but leaving by Back drops that choice, so the
    // slot still shows the fox.
    Tap({"Animals/Next", "Frame/Delete", "Deleting/View/Frame/No", "Editor/View/Back"});
    EXPECT_TRUE(Shows("Slot 1/Avatar/Character", "fox"));

    Tap({"Profiles/View/Edit", "Edit 1", "Frame/Delete", "Deleting/View/Frame/Yes"});
    EXPECT_EQ(Text("Slot 1/Name"), "???");
    EXPECT_FALSE(stage.Files().IsFile(SaveFile("ada")));
}

TEST_F(ProfilesTest, SlotsShowTheLatestReadableProfilesWithTheirStarsAndPicturesThatExist) {
    // -1 and 99 lie outside the range of pictures, so the slot falls back on the fox and the
    // meadow.
    AddProfile("old", 0, [](Profile& p) { p.LastTimeLoaded = "2001", p.Avatar = {"old", -1, 99}; });
    AddProfile("star", 0, [](Profile& p) { p.LastTimeLoaded = "2002", p.FinishedGame = p.ObtainedPlatinium = true; });
    AddProfile("broken");
    // Cut off in mid-string, so it cannot be parsed. The profile is reported by its path and left
    // out of the slots, which gives "star", "old" and an empty third slot.
    stage.Files().Write(SaveFile("broken"), "{ \"Profile-bro");
    Launch();
    Tap({"Beat/Start"});
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("broken/GameData.json"));

    EXPECT_EQ(Text("Slot 1/Name") + Text("Slot 2/Name") + Text("Slot 3/Name"), "starold???");
    EXPECT_TRUE(Shows("Slot 1/Avatar/Character", "fox-golden"));
    EXPECT_EQ(stage.Object("Slot 1/Stars").FindAllBelow<Engine::Image>().size(), 2U);
    EXPECT_TRUE(Shows("Slot 2/Avatar/Character", "fox") && Shows("Slot 2/Avatar", "background-meadow"));
    EXPECT_FALSE(IsShown("Everyone"));
    Tap({"Slot 2"});
    EXPECT_TRUE(Shows("Me/Avatar/Character", "fox"));
}

TEST_F(ProfilesTest, TheSearchGivesNamesakesARowEachAndFiltersInAnyCase) {
    // The last value is the profile's id, the one thing that tells the two profiles named zoé
    // apart.
    for (const auto& [name, guid] : {std::pair("zoé", "a"), {"max", "b"}, {"zoé", "c"}, {"Léa", "d"}})
        AddProfile(
            name, 0, [](Profile& p) { p.LastTimeLoaded = "2001"; }, guid);
    Tap({"Beat/Start", "Everyone"});
    // A capital É finds the small é in both zoé and Léa. Leaving the search and opening it again
    // clears the filter.
    stage.Run("type É");
    EXPECT_THAT(Rows(), ElementsAre("zoé", "zoé", "Léa"));
    Tap({"Search/View/Back", "Everyone"});
    EXPECT_THAT(Rows(), ElementsAre("zoé", "max", "zoé", "Léa"));

    // Two rows carry the same name, so the third row is renamed to be tapped without doubt; it
    // must open id "c", not "a".
    stage.Object("List/Rows").Child(4).SetName("Namesake");
    Tap({"Namesake"});
    EXPECT_EQ(Saver().ProfileGuid(), "c");
    EXPECT_EQ(Screen(), R"("Home")");
    Tap({"Players", "Everyone", "Rows/New", "Dice", "Frame/Done"});
    EXPECT_EQ(Saver().Profiles().size(), 5U);
}

} // namespace
