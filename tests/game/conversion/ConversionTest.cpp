// QUORVEL_CONVERSION_KILLS sets how many conversions are killed (a few by default).

#include "game/GameManager.h"
#include "game/conversion/EarlierLayout.h"
#include "game/minigames/drawing/ImageSaver.h"
#include "support/MenusTest.h"
#include "support/OtherDisk.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <thread>

namespace {

using namespace Quorvel;
using testing::ElementsAre;
using testing::HasSubstr;

// Scene ids as the earlier saves hold them. AddOld writes one as the id of _currentScene, and the
// chapter is derived from it together with the stickers.
constexpr const char *Awakening = "536594325861263222", *Cactus = "1686968461523819468",
                     *Salmon = "4966612040548434063", *Bridge = "7583564725710522903", *Lake = "2685713687653171563",
                     *Volcano = "934324207501437224";

// The scene alone does not settle the chapter: Cactus gives 3 without stickers, 7 with the dam's
// and 8 with the flower's and the dam's. An unknown scene gives 0 with the bridge's sticker, yet 7
// with the dam's.
TEST(EarlierLayout, TheFirstRuleThatMatchesGivesTheChapter) {
    const std::string epilogue = "c6b5b37c-2f2c-4add-8a88-a24d21c1192b",
                      flower = "bf90a9b8-68d9-4b66-8bbb-da45604f0b94", dam = "d09f616c-03a0-4879-9fa8-2bee9d9df96c",
                      bridge = "808d36f5-4e5b-4449-8b86-8701364e0275";
    const std::tuple<const char*, std::string, int> cases[] = {{"6347868359680563671", "", 10},
                                                               {Volcano, epilogue, 10},
                                                               {Volcano, dam, 9},
                                                               {"1203006099139725638", "", 9},
                                                               {Cactus, flower + dam, 8},
                                                               {Salmon, flower, 4},
                                                               {Cactus, dam, 7},
                                                               {Bridge, bridge + dam, 7},
                                                               {"unknown", dam, 7},
                                                               {Bridge, bridge, 5},
                                                               {Bridge, "", 0},
                                                               {Lake, bridge, 6},
                                                               {Awakening, "", 1},
                                                               {"4932298929394231975", "", 1},
                                                               {"2929265246463999914", "", 2},
                                                               {Cactus, "", 3},
                                                               {"unknown", bridge, 0}};
    for (const auto& [scene, stickers, chapter] : cases) {
        // The stickers held are ids strung together in one text, so holding one means finding it
        // in there, and the empty text holds none.
        const auto has = [&held = stickers](std::string_view id) { return held.find(id) != std::string::npos; };
        EXPECT_EQ(EarlierLayout::ChapterReached(scene, has).index, chapter) << scene << " " << stickers;
    }
}

// Builds saves in the earlier layout below Test, has them converted and reads what became of them:
// profiles below Quorvel_fear, and what could not be converted below Test.unconverted. Launch
// converts as part of a start of the game, Convert on the stage that is already running. Convert
// takes the infos; errors and warnings stay on the stage until a test takes them.
class Conversion : public Testing::MenusTest {
protected:
    using Entries = std::map<std::string, std::string>; // an empty text leaves the key out

    std::string At(const std::string& path) { return stage.DataFolder() + "/" + path; }
    bool Exists(const std::string& path) { return std::filesystem::exists(At(path)); }
    std::string Read(const std::string& path) { return stage.Files().Read(At(path)); }

    // Makes the folders on the way first. The bytes go through the stage's own Files, so the tests
    // write their saves before they set failAfter or isFull.
    void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(At(path)).parent_path());
        stage.Files().Write(At(path), bytes);
    }

    void WriteEntries(const std::string& path, const Entries& entries) {
        // Each entry becomes a record with its JSON as the value. The text is spliced in as it
        // stands, so it has to be valid JSON by itself; a broken file is made with Write instead.
        Engine::Value file = Engine::Value::Record();
        for (const auto& [key, json] : entries)
            if (!json.empty())
                file.Set(key, Engine::Value::Parse(R"({"kind": "Old", "build": [1], "value": )" + json + "}"));
        Write(path, file.Dump());
    }

    void AddOld(const std::string& name, const std::string& scene, Entries entries = {}) {
        // insert leaves a key alone that is already there, so these defaults only fill what the
        // caller did not give. An Avatar with an empty text therefore stays empty, and
        // WriteEntries then leaves it out of the file. An empty scene writes no Pouet.json.
        entries.insert({{"Avatar", R"({"z": ")" + name + R"(", "y": 3, "x": 2, "more": {}})"},
                        {"Volumes", R"({"muted": [true], "musicVolume": 0.25, "speechVolume": 1})"},
                        {"Dialogues", R"({"speed": 2, "locale": "French"})"},
                        {"Collections", "[]"}});
        WriteEntries("Test/" + name + "/profile.json", entries);
        if (!scene.empty())
            WriteEntries("Test/" + name + "/Pouet.json",
                         {{"Persistent-SceneController", R"({"a": {}, "_currentScene": {"id": ")" + scene + "\"}}"}});
    }

    /// Loads the profile, and tells where it stands in the story.
    std::string Progress(const std::string& name) {
        // The profile stays current after this, so Stickers, Obtain and CurrentProfile then speak
        // of the same child. The text has the scene, the story's heads, the inventory and the
        // waves won, as in: scenes/Garden.json ["GotKey"] ["key"] 0.
        Saver().SetProfile(name);
        GameManager::Instance()->LoadProfile();
        return fmt::format("{} {} {} {}", GameManager::Instance()->GetSavedScene(),
                           stage.Print("data/story.json:EncounterContainer.Heads"),
                           stage.Print("InventoryManager.Inventory"),
                           stage.Print("data/variables.json#wavesWon:ScriptableFloat.Value"));
    }

    // Gives positions in the collection, counted from 0, of the stickers that the current profile
    // has obtained; a profile has to be loaded first, as Progress does.
    std::vector<int> Stickers() {
        std::vector<int> obtained;
        for (int i = 0; i < Collection().ObtainableCount(); ++i)
            if (Collection().IsObtained(Collection().Stickers()[i]->Id))
                obtained.push_back(i);
        return obtained;
    }

    std::string Convert() {
        stage.Run("call SaveMoulinette.SearchOldSave");
        return stage.TakeInfos();
    }

    /// Every file below the folder, by its path from there; none when it is missing.
    std::map<std::string, std::string> Tree(const std::string& folder) {
        // An empty folder leaves no entry, so equal trees mean the same files with the same bytes.
        // A link given as the folder itself is followed, but linked folders inside it are not
        // entered.
        std::map<std::string, std::string> files;
        if (std::filesystem::is_directory(At(folder)))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(At(folder)))
                if (entry.is_regular_file())
                    files[std::filesystem::relative(entry.path(), At(folder))] = stage.Files().Read(entry.path());
        return files;
    }

    /// A profile's folder of today, but for the moment its save was made.
    std::map<std::string, std::string> NewProfile(const std::string& name) {
        auto files = Tree("Quorvel_fear/" + name);
        // Asked first, because operator[] would add an empty entry for a profile without a save,
        // and Parse would get an empty text. Without the time of creation, two conversions of one
        // save compare equal.
        if (files.contains("GameData.json")) {
            Engine::Value save = Engine::Value::Parse(files["GameData.json"]);
            save.Erase("File created");
            files["GameData.json"] = save.Dump();
        }
        return files;
    }
};

TEST_F(Conversion, EachChildGetsTheirOwnProgressAndABrokenSaveIsSetAside) {
    // Among the good blocks stand a null, a block whose flags are null, an unknown one and one
    // with negative flags: they add no sticker and must not spoil the rest. The order of the keys
    // within a block does not matter either.
    AddOld("ada", Lake, {{"Dialogues", R"({"locale": "french"})"}, {"Collections", R"([
      {"blockId": "1-1-Kitchen Stickers", "seen": 1, "unclaimed": {"flags": 5}}, null,
      {"unclaimed": {"flags": 8}, "blockId": "1-9 Lake Stickers"}, {"blockId": "1-6 Cactus Stickers", "unclaimed": null},
      {"blockId": "Unknown", "unclaimed": {"flags": 1}}, {"blockId": "1-0-House Stickers", "unclaimed": {"flags": -1}},
      {"blockId": "1-11 Volcano Stickers", "unclaimed": {"flags": 17}}])"}});
    Write("Test/ada/Drawings/1-4-EmotionDrawing.png", "her picture");
    // A folder with a drawing but no profile.json cannot be converted, and its drawing has to
    // survive with it where it is set aside.
    Write("Test/bad/Drawings/1-4-EmotionDrawing.png", "precious");
    AddOld("cyd", Awakening);
    AddOld("dot", "", {{"FinishedGame", "true"}});
    // This text is no JSON. Were it parsed although the game is finished, the conversion of this
    // save would fail.
    Write("Test/dot/Pouet.json", "never read");
    AddOld("eve", "");
    Launch();

    EXPECT_THAT(stage.TakeErrors(), HasSubstr("Test/bad/profile.json"));
    // The report goes through the folders in the order of their names, so the failure of bad
    // stands right before the heading of cyd.
    EXPECT_THAT(stage.TakeInfos(),
                testing::AllOf(HasSubstr("[ Conversion report: ]\n<b>ada</b>:\n> <b>Profile</b>\n> Name: ada\n"),
                               HasSubstr("> Collected 4 / 51\n> Finished game: False\n> Setup game data for the dam\n"),
                               HasSubstr("ERROR</color>\n> Conversion <color=red>failed</color>\n\n<b>cyd</b>:\n")));
    EXPECT_EQ(Saver().CurrentProfile(), nullptr);
    EXPECT_EQ(stage.Print("FeedbackHandler._enabled"), "true");
    EXPECT_FALSE(Exists("Test"));
    EXPECT_EQ(Read("Test.unconverted/bad/Drawings/1-4-EmotionDrawing.png"), "precious");
    EXPECT_THAT(stage.Files().List(Saver().ProductPath()), ElementsAre("ada", "cyd", "dot", "eve"));

    // Launched again, so that the progress below comes from the files that the conversion wrote.
    Launch();
    EXPECT_EQ(Progress("ada"), R"(scenes/Wisps.json ["WispsFound"] ["key","drawing"] 1)");
    // Flags are read by their bits: 5 is bits 0 and 2 of the kitchen, stickers 4 and 6, and 8 is
    // bit 3 of the lake, sticker 41. The volcano's 17 has two bits set but adds only 47. These are
    // the 4 of 51 in the report.
    EXPECT_THAT(Stickers(), ElementsAre(4, 6, 41, 47));
    EXPECT_EQ(Engine::ToValue(Saver().CurrentProfile()->Avatar).Dump(),
              R"({"Name":"ada","BackgroundIndex":2,"PictureIndex":3})");
    EXPECT_THAT(Engine::ToValue(Saver().CurrentProfile()->Options).Dump(),
                testing::AllOf(HasSubstr(R"({"MusicVolume":0.25,"VoiceVolume":1})"), HasSubstr(R"("fr")")));
    EXPECT_EQ(Read("Quorvel_fear/ada/Drawing.png"), "her picture");

    EXPECT_EQ(Progress("cyd"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
    EXPECT_THAT(Stickers(), ElementsAre());
    // The case of the letters counts in the old locale: ada's "french" became fr, while the
    // "French" of AddOld's defaults ends up as en.
    EXPECT_EQ(Saver().CurrentProfile()->Options.Lang.LocaleCode(), "en");
    // Without a scene the first field is empty, hence the leading space.
    EXPECT_EQ(Progress("dot"), " [] [] 0");
    EXPECT_TRUE(Saver().CurrentProfile()->FinishedGame);
    EXPECT_EQ(Progress("eve"), " [] [] 0");
}

// Each case spoils one part of the earlier save while a profile of today has the same name. A
// failed conversion may not change a byte of that profile's save.
TEST_F(Conversion, ADamagedSaveLeavesTheProfileOfThatNameAsItWas) {
    AddProfile("ada", 3);
    const std::string before = Read("Quorvel_fear/ada/GameData.json");
    const std::tuple<Entries, const char*, const char*> cases[] = {
        {{{"Avatar", ""}}, "", "unable to extract avatar"},
        {{{"Avatar", R"({"name": "ada", "picture": 1})"}}, "", "PARSING ERROR"},
        {{{"Volumes", "null"}}, "", "unable to extract sound options"},
        {{{"Volumes", R"({"musicVolume": "loud"})"}}, "", "PARSING ERROR"},
        {{{"Dialogues", ""}}, "", "unable to extract dialogues options"},
        {{{"Collections", "null"}}, "", "unable to extract stickers"},
        {{{"Collections", "{}"}}, "", "PARSING ERROR"},
        {{}, R"({"Persistent-SceneController": {"value": {"_currentScene": null}}})", "unable to extract scene info"},
        {{}, R"({"Persistent-Scene)", "PARSING ERROR"}};
    for (const auto& [entries, gameData, reported] : cases) {
        AddOld("ada", Salmon, entries);
        // An empty text keeps the Pouet.json that AddOld has just written; the last two cases put
        // their own in its place.
        if (*gameData)
            Write("Test/ada/Pouet.json", gameData);
        EXPECT_THAT(Convert(), HasSubstr(reported));
        EXPECT_EQ(Read("Quorvel_fear/ada/GameData.json"), before) << reported;
    }
    // The nine saves were all called ada, and there are nine entries here: setting one aside does
    // not overwrite those before it.
    EXPECT_EQ(stage.Files().List(At("Test.unconverted")).size(), std::size(cases));
    stage.TakeErrors();

    // An undamaged save of that name does take the profile's place: its scene is there afterwards
    // and no sticker is left.
    AddOld("ada", Awakening);
    Convert();
    EXPECT_EQ(Progress("ada"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
    EXPECT_THAT(Stickers(), ElementsAre());
}

TEST_F(Conversion, WhereverTheDiskFailsNothingIsLostAndNoPlayIsUndone) {
    // Lets the disk fail one step later in each round, with a new child every time. failAfter is
    // below zero again once the disk has failed; a rest of zero or more means that the conversion
    // ended before its turn came, so each point of failure has been tried and the loop can stop.
    for (int step = 0, spare = -1; spare < 0; ++step) {
        SCOPED_TRACE(step);
        const std::string name = fmt::format("child{}", step);
        AddOld(name, Awakening);
        Write("Test/" + name + "/Drawings/1-4-EmotionDrawing.png", "picture");
        stage.Files().failAfter = step;
        Convert();
        // Reads the rest and turns the failing off in one go, so that the checks and the second
        // conversion have a disk that works.
        spare = std::exchange(stage.Files().failAfter, -1);

        // A profile that shows up despite the failure has to be complete, with its save and its
        // drawing, since the child can play it from then on.
        const bool isThere = Exists("Quorvel_fear/" + name);
        if (isThere) {
            EXPECT_THAT(Read("Quorvel_fear/" + name + "/GameData.json"), HasSubstr("scenes/Garden.json"));
            EXPECT_EQ(Read("Quorvel_fear/" + name + "/Drawing.png"), "picture");
            // Called for what it does and not for its text: it makes the profile current, so that
            // Obtain gives the two stickers to this child. They stand for play between the two
            // conversions.
            Progress(name);
            Obtain(2);
        }
        // The second run finds whatever the failure left behind. It must clear the old folder
        // without converting over a profile that has been played.
        Convert();
        EXPECT_FALSE(Exists("Test"));
        // If the failure had the save set aside, there is no profile to look at, and the save in
        // Test.unconverted is what shows that nothing was lost. Otherwise the progress is there,
        // with 2 stickers if it was played and 0 if it was converted only now.
        if (isThere || !Exists("Test.unconverted/" + name + "/profile.json")) {
            EXPECT_EQ(Progress(name), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
            EXPECT_EQ(Stickers().size(), isThere ? 2 : 0);
        }
        // Lets go of the current child before the next round starts with another.
        Saver().EmptyProfile();
    }
    stage.TakeErrors();
}

TEST_F(Conversion, OnAFullDiskTheEarlierSavesWaitInTheirFolderForAStartWithRoom) {
    AddProfile("bob", 2); // today's, converted once and played since
    AddOld("ada", Awakening);
    Write("Test/ada/Drawings/1-4-EmotionDrawing.png", "her picture");
    AddOld("bob", Lake);
    AddOld("cyd", Cactus);
    const auto old = Tree("Test");
    // Today's profile of bob has to keep these bytes for as long as the disk is full. Once there
    // is room, his earlier save replaces it, as the scene at the end shows.
    const std::string bob = Read("Quorvel_fear/bob/GameData.json");
    // Done twice, because a first try that leaves something behind, or moves a save, would show in
    // the second.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        stage.Files().isFull = true;
        // No byte is left of 2^40. The 1 has to be 64 bits wide, as shifting an int by 40 is
        // undefined.
        stage.Files().space = Engine::Files::Space{0, std::uint64_t{1} << 40};
        Convert();
        stage.Files().isFull = false;
        stage.Files().space.reset();
        const std::string warnings = stage.TakeWarnings();
        // [^\n]* cannot cross the end of a line, so the name, the cause and the folder have to
        // stand in one and the same warning.
        EXPECT_THAT(warnings, testing::ContainsRegex("The earlier save 'ada' was not converted, since [^\n]*: No "
                                                     "space left on device. It stays in " +
                                                     At("Test")));
        EXPECT_THAT(warnings, testing::Not(HasSubstr("is kept as")));
        // All three saves are where they were, byte for byte. A full disk is no damage of a save,
        // so none of them is set aside.
        EXPECT_EQ(Tree("Test"), old);
        EXPECT_FALSE(Exists("Test.unconverted") || Exists("Quorvel_fear/ada") || Exists("Quorvel_fear/cyd"));
        EXPECT_EQ(Read("Quorvel_fear/bob/GameData.json"), bob);
        EXPECT_EQ(stage.TakeErrors(), ""); // the warning gives the cause
    }

    // The same call with room on the disk is enough: nothing has to be mended by hand in between.
    Convert();
    EXPECT_EQ(stage.TakeErrors(), "");
    EXPECT_FALSE(Exists("Test") || Exists("Test.unconverted"));
    EXPECT_EQ(Progress("ada"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
    EXPECT_EQ(Read("Quorvel_fear/ada/Drawing.png"), "her picture");
    EXPECT_THAT(Progress("bob"), HasSubstr("scenes/Wisps.json"));
    EXPECT_THAT(Progress("cyd"), HasSubstr("scenes/"));
}

// When the old folder cannot be taken away, a mark keeps it from being converted again; it is written as a save is.
TEST_F(Conversion, TheMarkOfAConvertedSaveIsNeverWrittenThroughALink) {
    namespace fs = std::filesystem;
    // The mark is only written when moving the old folder to Test.discarded fails. This is the
    // error of that one step, and the loop looks for the failAfter that hits it.
    const std::string discarded = "the disk failed at " + At("Test.discarded");
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        // Ends the search should no step bring that error, as the loop has no other bound.
        ASSERT_LT(step, 200);
        const std::string name = fmt::format("ada{}", step), mark = "Quorvel_fear/" + name + "/converted";
        // Clears what the failure of the round before left, and the new name keeps earlier
        // profiles out of this one.
        fs::remove_all(At("Test"));
        AddProfile(name);
        AddOld(name, Awakening);
        // The link stands where the mark belongs and leads to a file that does not exist. Writing
        // through it would create that file, which makes the mistake visible.
        fs::create_symlink(At("outside"), At(mark));
        stage.Files().failAfter = step;
        Convert();
        stage.Files().failAfter = -1;
        if (stage.TakeErrors().find(discarded) == std::string::npos)
            continue;
        // symlink_status does not follow links, so these two lines tell a mark that replaced the
        // link from one that was written through it.
        EXPECT_FALSE(fs::exists(fs::symlink_status(At("outside"))));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(At(mark))));
        EXPECT_TRUE(Exists("Test/" + name));
        // With the disk working, the mark says that the profile is done: the old folder goes, and
        // then the mark has served and goes as well.
        Convert();
        EXPECT_FALSE(Exists("Test") || Exists(mark));
        EXPECT_EQ(Progress(name), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
        break;
    }
}

TEST_F(Conversion, AFolderNameThatCannotNameAProfileKeepsItsSaveAsItIsAndIsNeverReportedConverted) {
    const std::pair<std::string, const char*> names[] = {{"L\xE9on", "L\\xE9on"},             // Latin-1
                                                         {"sam\xFF", "sam\\xFF"},             // never in UTF-8
                                                         {"ab\xE2\x82", "ab\\xE2\\x82"},      // cut short
                                                         {"\xC0\xAF", "\\xC0\\xAF"},          // overlong
                                                         {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // a surrogate
                                                         {"a\nb", "a\\u000Ab"},               // on two lines
                                                         {"  ", "  "}};
    std::map<std::string, std::string> kept;
    for (const auto& [name, printed] : names) {
        // The save is made under a plain name and its folder renamed afterwards, since AddOld puts
        // the name into JSON text, which can hold neither a raw line break nor bytes that are not
        // UTF-8. The avatar inside is thus called kid, and it is the folder's name alone that is
        // refused.
        AddOld("kid", Awakening);
        Write("Test/kid/Drawings/1-4-EmotionDrawing.png", "picture of " + name);
        std::filesystem::rename(At("Test/kid"), At("Test/" + name));
        kept[name] = Read("Test/" + name + "/profile.json");
    }
    AddOld("L\xC3\xA9on", Awakening); // the same name in UTF-8
    Launch();

    const std::string errors = stage.TakeErrors(), infos = stage.TakeInfos();
    for (const auto& [name, printed] : names) {
        SCOPED_TRACE(printed);
        EXPECT_THAT(errors, HasSubstr(fmt::format("/Test/{}: this name cannot be a profile's", printed)));
        EXPECT_THAT(infos, HasSubstr(fmt::format("<b>{}</b>:\n> <color=#ffaa00>Save kept</color>: its folder's name "
                                                 "cannot be a profile's\n> Conversion <color=red>failed</color>\n",
                                                 printed)));
        EXPECT_EQ(Read("Test.unconverted/" + name + "/profile.json"), kept[name]);
        EXPECT_EQ(Read("Test.unconverted/" + name + "/Drawings/1-4-EmotionDrawing.png"), "picture of " + name);
    }
    // Counts every place where the part starts, moving on by one character each time.
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    };
    // One line per name also proves that the name with a line break did not tear its message in
    // two.
    EXPECT_EQ(count(errors, "\n"), std::size(names)) << errors; // one each
    // The single success is the name in proper UTF-8, which differs from the first refused one
    // only in how its second letter is stored.
    EXPECT_EQ(count(infos, "Conversion is <color=green>successful"), 1U) << infos;
    EXPECT_FALSE(Exists("Test"));
    EXPECT_THAT(stage.Files().List(Saver().ProductPath()), ElementsAre("L\xC3\xA9on"));

    Launch(); // nothing is converted again, and every profile opens
    EXPECT_THAT(stage.TakeInfos(), testing::Not(HasSubstr("Old save system detected")));
    EXPECT_EQ(Saver().Profiles().size(), 1U);
    EXPECT_EQ(Progress("L\xC3\xA9on"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
}

TEST_F(Conversion, AnythingBesideTheOldProfilesIsKeptWithTheSavesSetAside) {
    AddOld("ada", Awakening);
    Write("Test/note.txt", "for the children");
    AddOld("bob", Awakening);
    // Turns bob into a link to a folder that holds a perfectly good save. It must neither be
    // converted through the link nor have its target changed.
    std::filesystem::rename(At("Test/bob"), At("elsewhere"));
    std::filesystem::create_directory_symlink(At("elsewhere"), At("Test/bob"));
    const auto elsewhere = Tree("elsewhere");
    Launch();

    EXPECT_THAT(stage.TakeWarnings(), testing::AllOf(HasSubstr("Test/note.txt is no earlier save, and is kept as "),
                                                     HasSubstr("Test/bob is no earlier save")));
    EXPECT_FALSE(Exists("Test"));
    EXPECT_EQ(Read("Test.unconverted/note.txt"), "for the children");
    // The link itself was moved, not a copy of what it leads to; the comparison below shows that
    // the target kept its files.
    EXPECT_TRUE(std::filesystem::is_symlink(At("Test.unconverted/bob")));
    EXPECT_EQ(Tree("elsewhere"), elsewhere);
    EXPECT_THAT(stage.Files().List(Saver().ProductPath()), ElementsAre("ada"));
}

// A lock file is the mark of a copy of the game that keeps others out of its folder: nothing of it is ever touched.
TEST_F(Conversion, TheLockFilesAreLeftWhereTheyAreAndNeverTold) {
    // One lock lies in the data folder and one among the profiles, so neither looking for old
    // saves nor listing the profiles may take it for something of theirs.
    for (const char* folder : {"", "Quorvel_fear/"})
        Write(folder + std::string(Engine::Files::LockName), "held");
    AddOld("ada", Awakening);
    Launch();
    EXPECT_THAT(stage.TakeWarnings(), testing::Not(HasSubstr(Engine::Files::LockName)));
    EXPECT_THAT(stage.TakeInfos(), testing::Not(HasSubstr(std::string("<b>") + Engine::Files::LockName)));
    for (const char* folder : {"", "Quorvel_fear/"})
        EXPECT_EQ(Read(folder + std::string(Engine::Files::LockName)), "held") << folder;
    EXPECT_FALSE(Exists("Test") || Exists("Test.unconverted"));
    EXPECT_EQ(Progress("ada"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");

    Launch();
    EXPECT_THAT(stage.TakeInfos(), testing::Not(HasSubstr("Old save system detected")));
    // The lock file lies beside the one profile and is not counted as a second.
    EXPECT_EQ(Saver().Profiles().size(), 1U);
    EXPECT_EQ(stage.TakeWarnings(), "");
}

// Only the save manager makes new profiles, and it clears whatever stands where it makes them.
TEST_F(Conversion, ALinkWhereNewProfilesAreMadeHoldsNoConversionUp) {
    namespace fs = std::filesystem;
    // Gives the target of the link something to lose: clearing the place by following the link
    // would delete this file.
    Write("outside/keep", "kept");
    fs::create_directories(At("Quorvel_fear"));
    fs::create_directory_symlink(At("outside"), At("Quorvel_fear/.new"));
    AddOld("ada", Awakening);
    Launch();
    // is_symlink gets the status of the link itself. With the status of its target, a link that
    // was left in place would pass unnoticed.
    EXPECT_FALSE(Exists("Test") || fs::is_symlink(fs::symlink_status(At("Quorvel_fear/.new"))));
    EXPECT_EQ(Tree("outside"), (std::map<std::string, std::string>{{"keep", "kept"}}));
    EXPECT_EQ(Progress("ada"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
}

/// Gives up every privilege of root, who reads any file: the process stays the owner of its files, as any user is.
/// Whether a file is then unreadable to it, its caller tries.
void DropPrivileges() {
    // Version 3 of the call holds each set of capabilities in two 32 bit halves, hence an array
    // below. A pid of 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // All zero means that no capability is left in the effective, permitted or inheritable set.
    // Without them the permission bits of a file count for root too. For an ordinary user, who has
    // none, nothing changes.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    (void)!syscall(SYS_capset, &header, none);
}

// A file that its user may not read, or that a failing disk cannot give, is no damage of the save: it waits.
TEST_F(Conversion, AnEarlierSaveWithAFileThatCannotBeReadNowWaitsAndIsConvertedWholeOnceItCan) {
    // Exit codes by which the child tells the test how it went. An exception ends it with
    // EXIT_FAILURE, which is neither of the two.
    constexpr int Converted = 0, CannotRun = 3;
    const std::string drawing = "Test/léa/Drawings/1-4-EmotionDrawing.png", profile = "Test/léa/profile.json";
    // What is made unreadable, and the file that the warning names.
    const std::pair<std::string, std::string> cases[] = {
        {drawing, drawing}, {profile, profile}, {"Test/léa", profile}, {"Test/léa/Drawings", drawing}};
    for (const auto& [unreadable, named] : cases) {
        SCOPED_TRACE(unreadable);
        for (const char* folder : {"Quorvel_fear", "Test", "Test.unconverted"})
            std::filesystem::remove_all(At(folder));
        // Launched while there is no old save yet, so that the conversion to be tested happens in
        // the child and not in this start.
        Launch();
        AddOld("léa", Awakening);
        Write(drawing, "her picture");
        // Read before the permissions go, since an ordinary user could not read it afterwards.
        const auto old = Tree("Test");
        // Mode 0 on a folder blocks the way to all that is in it, so the file named in the warning
        // is then the one that could not be reached inside.
        ASSERT_EQ(chmod(At(unreadable).c_str(), 0), 0);
        // Empties the log before the fork, as the child inherits a copy of it and would send old
        // warnings along.
        stage.TakeWarnings();

        // As a user, for whom the file is unreadable as it is not to root.
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        // Giving up privileges cannot be taken back, so a child does it and this process keeps its
        // own. The two share only the disk and the pipe: what the child logs has to be sent over.
        const pid_t converter = fork();
        ASSERT_GE(converter, 0);
        if (converter == 0) {
            close(told[0]);
            try {
                DropPrivileges();
                // Tries the very file that the warning should name. If it opens even now, the case
                // cannot be set up here and the test is skipped instead of failed.
                if (open(At(named).c_str(), O_RDONLY | O_CLOEXEC) >= 0)
                    std::_Exit(CannotRun);
                Convert();
                // A zero byte parts the warnings from the errors, so that both fit through one
                // pipe.
                const std::string logs = stage.TakeWarnings() + '\0' + stage.TakeErrors();
                (void)!write(told[1], logs.data(), logs.size());
            } catch (const std::exception&) {
                std::_Exit(EXIT_FAILURE);
            }
            // _Exit runs no destructors and no exit handlers. A normal return would go on with the
            // rest of the test in a second process, on the same folders.
            std::_Exit(Converted);
        }
        // The end of the pipe is only reported once no process holds its writing side, so this
        // copy has to be closed or the loop below would wait forever.
        close(told[1]);
        std::string logs;
        // Emptied before waitpid: a child whose logs fill the pipe would block in write and never
        // exit. A read that gives -1 adds nothing and is tried again.
        for (char buffer[4096]; const ssize_t count = read(told[0], buffer, sizeof buffer);)
            logs.append(buffer, std::max<ssize_t>(count, 0));
        close(told[0]);
        int status = 0;
        waitpid(converter, &status, 0);
        // Given back before the first check that can leave the test, so that a failure does not
        // leave a folder that cannot be cleaned up. Folders need the execute bit to be entered,
        // files do not.
        chmod(At(unreadable).c_str(), unreadable == drawing || unreadable == profile ? 0644 : 0755);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == CannotRun)
            GTEST_SKIP() << "this process reads a file without read permission even once it has given up its "
                            "privileges, so no file can be unreadable to it";
        ASSERT_EQ(WEXITSTATUS(status), Converted);
        const std::string warnings = logs.substr(0, logs.find('\0')), errors = logs.substr(logs.find('\0') + 1);

        EXPECT_EQ(errors, "");
        // One warning for the save, however many of its files are out of reach.
        EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << warnings;
        EXPECT_THAT(warnings, testing::AllOf(HasSubstr("The earlier save 'léa' was not converted, since "),
                                             HasSubstr(At(named) + ": Permission denied. It stays in " + At("Test")),
                                             HasSubstr("at the next start that can read it")));
        // Comparing the whole tree shows that the failed try neither moved nor changed anything,
        // including the files that were readable.
        EXPECT_EQ(Tree("Test"), old);
        EXPECT_FALSE(Exists("Test.unconverted") || Exists("Quorvel_fear/léa"));

        Launch(); // readable again
        EXPECT_FALSE(Exists("Test"));
        EXPECT_EQ(Progress("léa"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
        EXPECT_EQ(Read("Quorvel_fear/léa/Drawing.png"), "her picture");
        Saver().EmptyProfile();
    }
}

TEST_F(Conversion, ALinkAmongItsOwnFoldersOrAShelfInTheWayMovesNothingAndSaysSoOnceAStart) {
    namespace fs = std::filesystem;
    // What stands in the way, and whether an old save that can be converted still is.
    const std::tuple<const char*, bool, bool> cases[] = {{"Test", true, false},
                                                         {"Test.discarded", true, false},
                                                         {"Test.unconverted", true, true},
                                                         {"Test.unconverted", false, true}};
    // ada can be converted and eve, without an avatar, can only be set aside. So a blocked
    // Test.unconverted still lets ada through, while a link at Test or Test.discarded stops both.
    for (const auto& [obstacle, isLink, converts] : cases) {
        SCOPED_TRACE(obstacle);
        // remove_all takes a link away without following it, so the link of the case before goes
        // and its target is removed under its own name.
        for (const char* folder : {"Quorvel_fear", "Test", "Test.unconverted", "Test.discarded", "outside"})
            fs::remove_all(At(folder));
        Write("outside/keep", "kept");
        fs::create_directories(fs::path(At(obstacle)).parent_path());
        if (isLink)
            fs::create_directory_symlink(At("outside"), At(obstacle));
        else
            Write(obstacle, "a note");
        // Written after the link is in place: when Test is the link, both saves land in outside.
        // That is why the picture of outside is taken only now.
        AddOld("ada", Awakening);
        AddOld("eve", Cactus, {{"Avatar", ""}});
        const auto outside = Tree("outside"), eve = Tree("Test/eve");

        // The second start finds the same obstacle and has to say the same single line, without
        // having moved more than the first.
        for (int start = 0; start < 2; ++start) {
            Launch();
            const std::string errors = stage.TakeErrors();
            EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
            EXPECT_THAT(errors,
                        testing::AllOf(HasSubstr(At(obstacle) + (isLink ? " is a symbolic link" : " is a file")),
                                       HasSubstr("at the next start")));
            EXPECT_EQ(Tree("outside"), outside);
            EXPECT_EQ(Tree("Test/eve"), eve);
            EXPECT_EQ(Exists("Quorvel_fear/ada"), converts);
            EXPECT_EQ(Exists("Test/ada"), !converts);
        }
        // The obstacle is still what it was: it was neither replaced nor cleared to make room.
        EXPECT_EQ(isLink ? fs::is_symlink(At(obstacle)) : fs::is_regular_file(At(obstacle)), true);

        // Takes away only the link or the note, and leaves the folder that a link led to.
        fs::remove(At(obstacle));
        if (obstacle == std::string("Test")) // the saves it led to, brought home
            fs::rename(At("outside"), At("Test"));
        Launch();
        EXPECT_EQ(stage.TakeErrors(), "");
        EXPECT_FALSE(Exists("Test"));
        EXPECT_EQ(Tree("Test.unconverted/eve"), eve);
        EXPECT_TRUE(Exists("Quorvel_fear/ada"));
    }
}

// A second drive or a synced folder often holds the saves, through a link to it.
TEST_F(Conversion, WithTheSavesOnAnotherDiskConversionNewProfilesSavesAndDrawingsAllWork) {
    namespace fs = std::filesystem;
    const Testing::OtherDisk disk;
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.Why();
    const std::string data = stage.DataFolder(), home = fs::path(data).parent_path();
    // stat follows links, so this is the disk on which the file really lies and not the one that
    // holds the link.
    const auto deviceOf = [](const std::string& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        return status.st_dev;
    };
    // The folder that is a link to the other disk, and the data folder then.
    const std::pair<std::string, std::string> links[] = {
        {data + "/Quorvel_fear", data}, {data, data}, {home + "/share", home + "/share/quorvel"}};
    int round = 0;
    // The link is the folder of the profiles, the data folder itself, or a folder above it. A
    // rename cannot go from one file system to another, so what is first written elsewhere and
    // then moved into place has to be written on the disk where it ends.
    for (const auto& [link, dataFolder] : links) {
        SCOPED_TRACE(link);
        // Each round gets a folder of its own on the other disk, so no profile of an earlier round
        // is found there.
        const std::string target = fmt::format("{}/{}", disk.Path(), ++round);
        // After the second round this path is itself a link, and only the link is removed.
        fs::remove_all(data);
        fs::create_directories(target);
        fs::create_directories(fs::path(link).parent_path());
        fs::create_directory_symlink(target, link);
        stage.GetHost().dataFolder = dataFolder;
        AddOld("ada", Awakening);
        Write("Test/ada/Drawings/1-4-EmotionDrawing.png", "her picture");
        Launch();
        EXPECT_EQ(stage.TakeErrors(), "");
        EXPECT_FALSE(Exists("Test"));
        EXPECT_EQ(Read("Quorvel_fear/ada/Drawing.png"), "her picture");
        EXPECT_EQ(Progress("ada"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");

        ASSERT_NE(Saver().CreateProfile({"zoé"}), nullptr);
        EXPECT_EQ(stage.TakeErrors(), "");
        // A new profile's folder is named by its guid and not by the child, unlike the converted
        // one, which keeps the name ada.
        const std::string zoe = Saver().ProfileGuid();
        GameManager::Instance()->LoadProfile();
        Obtain(2);
        EXPECT_TRUE(Saver().SaveToFile());
        {
            Engine::Texture drawing(4, 4); // gone before the next run
            Pravik::Persistence::SaveRework::ImageSaver().SaveImage(drawing, "Drawing.png");
        }
        // Proves that the drawing went to the other disk. The exact lists that follow show that no
        // temporary file stayed beside the save or among the profiles.
        EXPECT_EQ(deviceOf(Saver().DirectoryPath() + "/Drawing.png"), deviceOf(disk.Path()));
        EXPECT_THAT(stage.Files().List(Saver().DirectoryPath()), ElementsAre("Drawing.png", "GameData.json"));
        EXPECT_THAT(stage.Files().List(Saver().ProductPath()), testing::UnorderedElementsAre("ada", zoe));

        Launch();
        const std::vector<Profile> profiles = Saver().Profiles();
        ASSERT_EQ(profiles.size(), 2U);
        Progress(zoe);
        EXPECT_EQ(Saver().CurrentProfile()->Avatar.Name, "zoé");
        EXPECT_EQ(Stickers().size(), 2U);
        Saver().EmptyProfile();
        stage.TakeWarnings();
    }
    // This link lies beside the data folder, where clearing the data folder does not reach it.
    fs::remove(home + "/share");
    stage.GetHost().dataFolder = data;
}

// Only an earlier save that cannot be read is set aside: one whose new profile cannot be written waits in its folder.
TEST_F(Conversion, WhateverKeepsTheNewProfilesFromTheDiskTheEarlierSavesWaitAndTheCauseIsToldOnce) {
    namespace fs = std::filesystem;
    Testing::OtherDisk disk;
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.Why();
    const std::string data = stage.DataFolder();
    enum Obstacle { ReadOnly, Full, Gone };
    // The folder that is a link to the other disk, what keeps it from being written, and what the warning says.
    const std::tuple<std::string, Obstacle, const char*> cases[] = {
        {"Quorvel_fear", ReadOnly, "Read-only file system"},
        {"", ReadOnly, "Read-only file system"}, // the whole data folder
        {"Quorvel_fear", Full, "No space left on device"},
        {"Quorvel_fear", Gone, "Quorvel_fear is a symbolic link to nothing"}, // its disk is not there
    };
    int round = 0;
    // bob and cyd are sound but cannot be written, so they wait. ann is damaged, and for her the
    // question is only whether the place for saves set aside can be written.
    for (const auto& [linked, obstacle, cause] : cases) {
        SCOPED_TRACE(linked + cause);
        const std::string target = fmt::format("{}/{}", disk.Path(), ++round);
        fs::remove_all(data);
        fs::create_directories(target);
        // When the data folder itself is to be the link, only its parent may exist; otherwise the
        // folder has to be there to hold the link.
        fs::create_directories(linked.empty() ? fs::path(data).parent_path() : fs::path(data));
        // For Gone, the link leads to a folder that is not made until the end of the round, as
        // with a drive that is not plugged in.
        fs::create_directory_symlink(obstacle == Gone ? target + "/elsewhere" : target,
                                     linked.empty() ? data : At(linked));
        AddOld("ann", Awakening, {{"Avatar", ""}}); // damaged: it cannot be converted
        AddOld("bob", Cactus);
        AddOld("cyd", Salmon);
        const auto old = Tree("Test");
        stage.Restart(); // a disk cannot be made read-only while the game holds the lock on its profiles there
        disk.SetReadOnly(obstacle == ReadOnly);
        disk.Fill(obstacle == Full);

        // Two starts with the obstacle in place: the first must not use up the saves or the
        // message that the second needs.
        for (int start = 0; start < 2; ++start) {
            Launch();
            const std::string warnings = stage.TakeWarnings(), errors = stage.TakeErrors();
            EXPECT_THAT(warnings, testing::ContainsRegex("The earlier save 'bob' was not converted, since [^\n]*" +
                                                         std::string(cause) + "\\. It stays in " + At("Test")));
            // The cause is the same for both, and it is told with the first save that meets it.
            EXPECT_THAT(warnings, testing::Not(HasSubstr("'cyd'")));
            EXPECT_THAT(errors, testing::Not(HasSubstr("was not written"))) << "the warning gives the cause";
            // Goes through the files noted before and compares only those below the child's own
            // folder, so ann, who may have been moved, does not count.
            for (const char* name : {"bob", "cyd"})
                EXPECT_TRUE(std::all_of(old.begin(), old.end(), [&](const auto& file) {
                    return !file.first.starts_with(std::string(name) + "/") ||
                           Read("Test/" + file.first) == file.second;
                })) << name;
            // Test.unconverted lies in the data folder. If only the profiles are on the other
            // disk, it can be written and ann is set aside; if the whole data folder is there, she
            // has to stay.
            EXPECT_EQ(Exists("Test/ann"), linked.empty()); // set aside where it can be
            std::istringstream lines(errors);
            // insert reports false for a line that is already in the set, which finds an error
            // logged twice within one start.
            std::set<std::string> told;
            for (std::string line; std::getline(lines, line);)
                EXPECT_TRUE(told.insert(line).second) << "told twice: " << line;
            EXPECT_FALSE(Exists("Quorvel_fear/bob") || Exists("Quorvel_fear/cyd"));
        }

        disk.SetReadOnly(false);
        disk.Fill(false);
        // The missing folder appears where the link has been pointing all along, and the next
        // start needs nothing else.
        if (obstacle == Gone)
            fs::create_directory(target + "/elsewhere");
        Launch();
        EXPECT_EQ(stage.TakeErrors(), "");
        EXPECT_FALSE(Exists("Test"));
        EXPECT_TRUE(Exists("Test.unconverted/ann/profile.json"));
        EXPECT_THAT(Progress("bob"), HasSubstr("scenes/"));
        EXPECT_THAT(Progress("cyd"), HasSubstr("scenes/"));
        Saver().EmptyProfile();
        stage.TakeWarnings();
    }
}

// The mark that an old folder was converted is trusted only where the profile it stands for can be played.
TEST_F(Conversion, AnEarlierSaveIsRemovedUnconvertedOnlyWhereItsMarkedProfileCanBeRead) {
    namespace fs = std::filesystem;
    // What is in the profile's folder beside the mark, and whether the old save is converted again.
    const std::tuple<const char*, std::string, bool> cases[] = {
        {"nothing", "", true}, {"a damaged save", "{\"File created\": ", false}, {"a readable save", "", false}};
    // A mark says that the old folder may go. That is only true with a readable save beside it:
    // with no save the old one is converted again, and with a damaged one it stays, since it may
    // be the last good copy.
    for (const auto& [what, save, converts] : cases) {
        SCOPED_TRACE(what);
        for (const char* folder : {"Quorvel_fear", "Test", "Test.unconverted"})
            fs::remove_all(At(folder));
        Launch();
        // what is a const char*, and comparing it with a literal would compare addresses; the
        // std::string makes it a comparison of the texts.
        if (what == std::string("a readable save"))
            AddProfile("ada", 1);
        else if (!save.empty())
            Write("Quorvel_fear/ada/GameData.json", save);
        // The mark is an empty file: that it is there is all it says.
        Write("Quorvel_fear/ada/converted", "");
        const std::string before =
            Exists("Quorvel_fear/ada/GameData.json") ? Read("Quorvel_fear/ada/GameData.json") : "";
        AddOld("ada", Awakening);
        const auto old = Tree("Test/ada");
        Launch();
        stage.TakeErrors();
        // The mark is gone in all three cases, whether it was believed or not.
        EXPECT_FALSE(Exists("Quorvel_fear/ada/converted"));
        if (converts) {
            EXPECT_EQ(Progress("ada"), R"(scenes/Garden.json ["GotKey"] ["key"] 0)");
        } else {
            EXPECT_EQ(Read("Quorvel_fear/ada/GameData.json"), before);
        }
        // Trusted, it stands for the old save; else the old save waits, whole, for the profile in its way to be
        // mended or moved.
        EXPECT_EQ(Tree("Test/ada"), converts || save.empty() ? Tree("nothing") : old);
        // Only the damaged case has a text for its save, so a non-empty one stands for the warning
        // that is expected.
        EXPECT_EQ(stage.TakeWarnings().find("The earlier save 'ada' was not converted") != std::string::npos,
                  !save.empty());
        Saver().EmptyProfile();
        stage.TakeWarnings();
    }
}

// Runs the conversion in a child process, kills it after a random time and looks at what is on the
// disk. At each moment a save has to be whole in one of the two layouts, and the next start has to
// finish the work with the same result as a run that was not disturbed.
TEST_F(Conversion, KilledAtAnyMomentEachEarlierSaveIsWholeInTheOldLayoutOrTheNew) {
    const char* const converted[] = {"ada", "bob", "dot", "fay"};
    const char* const kept[] = {"eve", "L\xE9on"};
    AddOld("ada", Lake, {{"Collections", R"([{"blockId": "1-1-Kitchen Stickers", "unclaimed": {"f": 5}}])"}});
    Write("Test/ada/Drawings/1-4-EmotionDrawing.png", "her picture");
    AddOld("bob", Awakening);
    Write("Test/bob/Drawings/1-4-EmotionDrawing.png", "his picture");
    for (int i = 0; i < 300; ++i) // so that taking his old folder away takes a while
        Write(fmt::format("Test/bob/Drawings/scribble-{}.png", i), "scribble");
    AddOld("dot", "", {{"FinishedGame", "true"}});
    AddOld("eve", Cactus, {{"Avatar", ""}});
    AddOld("fay", Salmon);
    AddOld("leon", Awakening);
    // Renamed after it was written, as a name with this byte could not stand in the JSON of the
    // avatar. This save and eve's are the two that get set aside.
    std::filesystem::rename(At("Test/leon"), At("Test/L\xE9on"));
    std::map<std::string, std::map<std::string, std::string>> old, whole;
    for (const std::string name : {"ada", "bob", "dot", "fay", "eve", "L\xE9on"})
        old[name] = Tree("Test/" + name);
    // The master copy of the old folder. Each conversion uses up Test, so every round starts by
    // copying it back from here.
    std::filesystem::copy(At("Test"), At("earlier"), std::filesystem::copy_options::recursive);

    using Clock = std::chrono::steady_clock;
    const auto elapsed = [](Clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
    };

    // What a conversion that runs to its end makes. How long one takes comes from a first run that is let finish,
    // and then from each that finishes before its kill.
    Convert();
    stage.TakeErrors();
    auto start = Clock::now();
    // Microseconds that a conversion takes. It is 0 until round -1 below has measured one.
    std::int64_t span = 0;
    for (const char* name : converted)
        whole[name] = NewProfile(name);
    // Checks the reference itself, since comparing against a result that is wrong in the same way
    // would prove nothing.
    ASSERT_THAT(whole["ada"], testing::Contains(testing::Pair("Drawing.png", "her picture")));

    const char* setting = std::getenv("QUORVEL_CONVERSION_KILLS");
    const int kills = setting ? std::atoi(setting) : 4;
    // Seeded with the count, so the same number of kills draws the same random numbers; the waits
    // still depend on the measured time.
    std::mt19937 random(kills);
    int during = 0;
    // Round -1 is not counted as a kill: it lets the conversion finish to learn its time. A
    // failure ends the loop and leaves the folders as they were found.
    for (int round = -1; round < kills && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (const char* folder : {"Quorvel_fear", "Test", "Test.unconverted", "Test.discarded"})
            std::filesystem::remove_all(At(folder));
        Launch(); // with nothing to convert yet
        std::filesystem::copy(At("earlier"), At("Test"), std::filesystem::copy_options::recursive);
        int signals[2];
        ASSERT_EQ(pipe(signals), 0);
        const pid_t converter = fork();
        ASSERT_GE(converter, 0);
        if (converter == 0) {
            try {
                (void)!write(signals[1], "s", 1);
                start = Clock::now();
                stage.Run("call SaveMoulinette.SearchOldSave");
                // Sent only after the conversion has returned, so its arrival tells the parent
                // that the kill came too late.
                span = elapsed(start);
                (void)!write(signals[1], &span, sizeof span);
            } catch (const std::exception&) {
                std::_Exit(EXIT_FAILURE);
            }
            // Waits for the kill even when done, so that the child neither runs on into the test
            // nor exits by itself.
            for (;;)
                pause();
        }
        char signal = 0;
        // The child writes this byte just before it starts converting, so the wait is counted from
        // there and not from the fork.
        ASSERT_EQ(read(signals[0], &signal, 1), 1);
        // Otherwise the wait is up to a fifth longer than a conversion: with a span of 10000 it is
        // 0 to 12000 microseconds. Some kills thus come after the end, and the moments right
        // before it are reached even if this run is slower.
        if (round < 0)
            ASSERT_EQ(read(signals[0], &span, sizeof span), sizeof span);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (span * 6 / 5 + 1)));
        kill(converter, SIGKILL);
        int status = 0;
        waitpid(converter, &status, 0);
        // Any other end means that the child failed by itself, and the state on the disk would
        // then say nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // This process still holds the writing side, so reading an empty pipe would wait forever.
        // Now it gives -1 at once, and as the child is gone, nothing more can arrive.
        fcntl(signals[0], F_SETFL, O_NONBLOCK);
        // No time in the pipe means that the conversion was cut off. A time that did arrive
        // replaces span, so the next waits follow the latest speed. Round -1 has read its time
        // already and is left out.
        during += read(signals[0], &span, sizeof span) != sizeof span && round >= 0;
        close(signals[0]);
        close(signals[1]);

        for (const char* name : converted) {
            SCOPED_TRACE(name);
            // As long as the old folder is there it has to be complete, and whatever exists of the
            // new profile does not matter yet. Once it is gone, the new profile has to be
            // complete.
            const bool isOld = Exists(std::string("Test/") + name);
            EXPECT_TRUE(!isOld || Tree(std::string("Test/") + name) == old[name]);
            EXPECT_TRUE(isOld || NewProfile(name) == whole[name]);
            EXPECT_FALSE(Exists(std::string("Test.unconverted/") + name));
        }
        for (const char* name : kept) {
            SCOPED_TRACE(name);
            // A save that cannot be converted is moved in one piece: it is whole in one of the two
            // places, never split between them.
            EXPECT_TRUE(Tree(std::string("Test/") + name) == old[name] ||
                        Tree(std::string("Test.unconverted/") + name) == old[name]);
            EXPECT_FALSE(Exists(std::string("Quorvel_fear/") + name));
        }

        Launch(); // converts what is left
        for (const char* name : converted)
            EXPECT_EQ(NewProfile(name), whole[name]) << name;
        for (const char* name : kept)
            EXPECT_EQ(Tree(std::string("Test.unconverted/") + name), old[name]) << name;
        // Exactly the two kept saves: a kill between two steps may not leave a second copy of one
        // under another name.
        EXPECT_EQ(stage.Files().List(At("Test.unconverted")).size(), std::size(kept));
        EXPECT_FALSE(Exists("Test") || Exists("Test.discarded"));
        EXPECT_EQ(Saver().Profiles().size(), std::size(converted));
        // The refused name is reported by the start that sets it aside. If the killed run had got
        // that far, this start has nothing to report.
        EXPECT_THAT(stage.TakeErrors(), testing::AnyOf("", testing::EndsWith("Test.unconverted/L\\xE9on\n")));
    }
    fmt::print("{} kills, {} of them during the conversion (of {} us)\n", kills, during, span);
}

} // namespace
