/*
 * Plays runs of a small game against a data folder on the disk and checks what is saved, what
 * comes back and what is told in the log. A typical test calls Play, quits, changes the save or
 * the folders around it, and calls Play again, so that state can cross between the runs only
 * through the files. Failures are staged with failAfter and isFull, or by planting links, pipes
 * and folders where a file belongs. The Take calls empty the log they return, so their place in a
 * test decides which messages a later check sees.
 */
#include "desktop/MachineHost.h"
#include "game/core/SceneManager.h"
#include "game/minigames/drawing/ImageSaver.h"
#include "game/saves/SaveManager.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

using namespace Quorvel;
using testing::HasSubstr;

namespace {

class Saves : public testing::Test {
protected:
    // Content put in place here outlasts Restart, so each Play finds it. A test that changes a
    // data file or the room does so between two runs, as if the game had been updated. The score
    // starts at 1, the value expected wherever nothing was loaded.
    Saves() {
        stage.File("data/things.json", R"([{"type": "Item", "id": "key"}, {"type": "Item", "id": "cup"},
          {"type": "ScriptableFloat", "id": "score", "_initialValue": 1},
          {"type": "EncounterContainer", "id": "story", "_nodeLinks": [["A", "B"]], "_nodes": [
            {"type": "EncounterNodeData", "Guid": "A", "Label": "A"}, {"type": "EncounterNodeData", "Guid": "B", "Label": "B"}]}])");
        stage.File("scenes/Overlay.json", R"({"objects": []})");
        SetRoom(Marked("ball") + "," + Marked("cat"));
    }

    // The object and the target of its AutoSave share one id, so the object saves itself.
    // Marked("ball") gives an object named "ball" whose component refers to "#ball". The doubled
    // braces are how fmt writes single ones.
    static std::string Marked(const std::string& id) {
        return fmt::format(
            R"({{"name": "{0}", "id": "{0}", "components": [{{"type": "AutoSave", "components": ["#{0}"]}}]}})", id);
    }

    // The text needs at least one object, because a comma already stands before it. The manager
    // comes first in the room but is not among the saved objects: in the save, index 0 is the
    // first marked object.
    void SetRoom(const std::string& objects) {
        stage.File("scenes/Room.json",
                   R"({"objects": [{"components": [{"type": "AutoSaveManager"}]},)" + objects + "]}");
    }

    /// A new run, in which that child enters the room.
    void Play(const std::string& profile) {
        // The profile is chosen and loaded before the room, so that the saved objects are there
        // when the scene loads. A name without a folder gets a new save. If the profile is
        // refused, the run goes on without one, which some tests rely on.
        stage.Restart();
        stage.Start();
        stage.Frames();
        stage.Run("call SaveManager.SetProfile \"" + profile + R"("
                  call GameManager.LoadProfile
                  call GameManager.EnterGame
                  call SceneManager.Load "scenes/Room.json"
                  until SceneManager.IsLoading false)");
    }

    std::string PathOf(const std::string& profile) const {
        return stage.DataFolder() + "/Quorvel_fear/" + profile + "/GameData.json";
    }
    std::string FileOf(const std::string& profile) { return stage.Files().Read(PathOf(profile)); }
    // Changes only the first occurrence. The text must occur, since std::string::replace throws
    // std::out_of_range for the position that a failed find returns.
    void Replace(const std::string& profile, const std::string& from, const std::string& to) {
        std::string text = FileOf(profile);
        stage.Files().Write(PathOf(profile), text.replace(text.find(from), from.size(), to));
    }
    /// Changes the saved objects of the room, or the value under another key.
    void Damage(const std::string& profile, const std::function<void(Engine::Value& objects)>& change,
                const std::string& key = "sc_Room") {
        Engine::Value file = Engine::Value::Parse(FileOf(profile));
        const auto& keys = file.Keys();
        // The position of the key serves as an index into the record. The key must be in the file,
        // as a missing one would give an index past the last entry.
        const auto room = std::find(keys.begin(), keys.end(), key) - keys.begin();
        Engine::Value entry = file[room];
        Engine::Value objects = entry.At("value");
        change(objects);
        // Only the "value" of the record is exchanged, so its type stays as it was saved and the
        // damage is limited to what the test changed.
        file.Set(key, entry.Set("value", objects));
        stage.Files().Write(PathOf(profile), file.Dump(true));
    }
    // Asks the manager for its profiles on each call and puts a space after each guid: two
    // profiles give "ann bob ", none gives an empty string.
    std::string Listed() {
        std::string guids;
        for (const Profile& profile : stage.Get<SaveManager>().Profiles())
            guids += profile.Guid + " ";
        return guids;
    }

    Testing::Stage stage{Testing::Stage::Game};
};

TEST_F(Saves, TheNextRunFindsEverythingAndAnotherChildFindsNothing) {
    Play("ann");
    stage.Run(R"(call InventoryManager.Receive "data/things.json#key"
                 call StickerCollection.Obtain "data/stickers.json#moon"
                 call EncounterContainer.Raise "B"
                 call ScriptableFloat.Value 2.5
                 call ball:Transform.position [3, 4]
                 call cat:SceneObject.SetActive false
                 call Blackboard.ShowSubtitles false)");
    Options::Update();
    stage.Get<SaveManager>().RequireProfile().Options.Sound.SetVolume("MusicVolume", 0.25f);
    stage.Run("call SaveManager.SaveProfile\nquit");

    Play("ann");
    stage.Run(R"(expect InventoryManager.Inventory ["key"]
                 expect StickerCollection._collection {"moon": true, "star": false}
                 expect data/things.json#A:EncounterNodeData.IsActive true
                 expect EncounterContainer.Heads ["B"]
                 expect ScriptableFloat.Value 2.5
                 expect ball:Transform.position [3, 4, 0]
                 expect cat:SceneObject.active false
                 expect Blackboard.ShowSubtitles false
                 expect GameManager.GetSavedScene "scenes/Room.json")");
    Options::Update();
    float music = 0;
    stage.Get<SaveManager>().RequireProfile().Options.Sound.GetVolume("MusicVolume", music);
    EXPECT_NEAR(music, 0.25f, 1e-4);

    // Setting null makes a new profile with a generated guid. This happens in the same run and the
    // same room, so everything that belonged to ann must return to its initial value, not just
    // stay unloaded.
    stage.Run(R"(call SaveManager.SetProfile null
                 call GameManager.LoadProfile
                 expect InventoryManager.Inventory []
                 expect StickerCollection.ObtainedCount 0
                 expect EncounterContainer.Heads []
                 expect ScriptableFloat.Value 1
                 expect ball:Transform.position [0, 0, 0]
                 expect cat:SceneObject.active true
                 expect Blackboard.ShowSubtitles true
                 expect GameManager.GetSavedScene "")");
    // The place of the generated guid in the listing depends on its first digit: one that starts
    // with 3 comes before "ann", one that starts with c after it. Hence an optional "ann" on
    // either side.
    EXPECT_THAT(Listed(), testing::MatchesRegex("(ann )?[0-9a-f-]{36} (ann )?"));
    stage.Run("expect cat:SceneObject.active true");
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST_F(Saves, WhicheverFileOperationFailsTheOldFileOrTheNewRemains) {
    Play("ann");
    bool failed = true;
    // Each pass lets one more file operation succeed before the planted failure, so the save is
    // broken off at every step in turn. The loop ends with the first pass in which the save gets
    // through.
    for (int operation = 0; failed; ++operation) {
        stage.Run("call SaveManager.SaveToFile");
        // The save just before this ran without a planted failure, so this is a complete file with
        // the value of the previous pass.
        const std::string before = FileOf("ann");
        // The value differs in each pass, 10, then 11 and so on. Without that, a save that
        // succeeded could leave the same text as before and look like one that failed.
        stage.Run(fmt::format("call ScriptableFloat.Value {}", operation + 10));
        stage.Files().failAfter = operation;
        stage.Run("call SaveManager.SaveToFile");
        // The counter drops below zero when the planted failure strikes. If it is still zero or
        // more, the save needed fewer operations than were allowed. The exchange also switches the
        // failure off, so that the next pass can begin with a whole save.
        failed = std::exchange(stage.Files().failAfter, -1) < 0;
        EXPECT_EQ(FileOf("ann") == before, failed) << operation;
        EXPECT_EQ(stage.TakeErrors().find(PathOf("ann")) != std::string::npos, failed);
        // Getting through in an earlier pass than the fourth would mean that the planted failures
        // missed part of the work of saving.
        EXPECT_GE(operation, failed ? 0 : 3);
    }
    // After all the broken attempts the save stands alone in its folder, with no half-written file
    // beside it.
    EXPECT_EQ(stage.Files().List(stage.DataFolder() + "/Quorvel_fear/ann").size(), 1u);
}

TEST_F(Saves, ListingWritesNothingAndADamagedSaveIsLeftOutAndLeftAlone) {
    for (const char* child : {"ann", "bob", "cut", "nameless"})
        Play(child);
    // The guid inside the file now points at another folder. Bob is still listed as "bob" below,
    // so it is the name of the folder that counts.
    Replace("bob", R"("Guid": "bob")", R"("Guid": "../ann")");
    // Three kinds of save are compared: this one is no longer JSON, while "nameless" still parses
    // but has lost the key of its profile. Both must be left out of the list.
    Replace("cut", "}", "");
    Replace("nameless", "Profile-", "Other-");
    const std::string cut = FileOf("cut"), nameless = FileOf("nameless");

    Play("ann");
    stage.Run("call SaveManager.SaveToFile");
    const int writes = stage.Files().writeCount;
    EXPECT_EQ(Listed(), "ann bob ");
    EXPECT_EQ(stage.Files().writeCount, writes);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr(PathOf("cut") + ": bad JSON"));
    stage.Run("expect SaveManager._profileGuid \"ann\"");

    for (const char* child : {"cut", "nameless"}) {
        Play(child);
        // With no current profile, neither the deletion nor the save on quitting may fall back on
        // the folder that was asked for.
        stage.Run("expect SaveManager.CurrentProfile null\ncall ScriptableFloat.Value 9\ncall "
                  "SaveManager.DeleteProfile\nquit");
    }
    EXPECT_EQ(FileOf("cut"), cut);
    EXPECT_EQ(FileOf("nameless"), nameless);
}

TEST_F(Saves, DeletingTakesOnlyTheCurrentProfileAndAGuidCannotLeaveTheFolder) {
    Play("ann");
    Play("bob");
    // These would lead to the parent folder, beside it, into a subfolder and to an absolute path.
    // Each is refused by name, and bob stays selected for the deletion that follows.
    for (const char* guid : {"..", "../x", "a/b", "/tmp"}) {
        EXPECT_EQ(stage.Get<SaveManager>().SetProfile(guid), nullptr);
        EXPECT_THAT(stage.TakeErrors(), HasSubstr(guid));
    }
    // The second deletion finds no current profile and must do nothing. If it moved on to another
    // one, ann would be gone from the list.
    stage.Run("call ScriptableFloat.Value 9\ncall SaveManager.DeleteProfile\ncall SaveManager.DeleteProfile");
    EXPECT_EQ(Listed(), "ann ");
    // Bob starts anew under the same name, with the initial value 1 and not the 9 set before the
    // deletion.
    stage.Run("call SaveManager.SetProfile \"bob\"\ncall GameManager.LoadProfile\nexpect ScriptableFloat.Value 1");
}

TEST_F(Saves, ASaveFromOtherContentLosesOnlyWhatIsGone) {
    Play("ann");
    stage.Run(R"(call InventoryManager.Receive "data/things.json#key"
                 call InventoryManager.Receive "data/things.json#cup"
                 call StickerCollection.Obtain "data/stickers.json#moon"
                 call ScriptableFloat.Value 7
                 quit)");
    // The save now knows a sticker that the content lacks, and lacks one that the content has. The
    // count of 2 further down is thus moon from the save and star obtained anew; the retired one
    // is not counted.
    Replace("ann", R"("star")", R"("retired")");
    Replace("ann", R"("_value": 7)", R"("_value": "seven")");
    // The key and the story are gone from the content, and the next line takes the cat out of the
    // room and adds an object the save has never seen.
    stage.File("data/things.json", R"([{"type": "Item", "id": "cup"}, {"type": "ScriptableFloat", "id": "score"}])");
    SetRoom(Marked("ball") + R"(, {"name": "Bystander"})");
    // Drops the warnings logged so far, so that those checked below come from loading the old
    // save.
    stage.TakeWarnings();

    Play("ann");
    stage.Run(R"(expect InventoryManager.Inventory ["cup"]
                 call StickerCollection.Obtain "data/stickers.json#star"
                 expect StickerCollection.ObtainedCount 2
                 expect Bystander:SceneObject.active true)");
    // An object that is only in the save must not be created in the room from its entry.
    EXPECT_THROW(stage.Object("cat"), Engine::Error);
    EXPECT_THAT(stage.TakeWarnings(),
                testing::AllOf(HasSubstr("no longer exist"), HasSubstr("Sanitizing auto save 'sc_Room'")));
    // The pattern has to match the whole text, so there is exactly one error: the value of the
    // wrong type. Content that is gone causes warnings only.
    EXPECT_THAT(stage.TakeErrors(),
                testing::MatchesRegex("[^\n]*GameData.json: ScriptableVariable-[^\n]*_value: [^\n]*\n"));
}

TEST_F(Saves, ADamagedEntryLeavesNoStandInBehind) {
    Play("ann");
    stage.Run("quit");
    // The ball is gone from the room, so its entry gets an empty stand-in; the cat's entry after it is damaged.
    std::string text = FileOf("ann");
    const std::size_t cat = text.find(R"("name": "cat")");
    ASSERT_NE(cat, std::string::npos);
    // The search starts at the cat's entry, so the flag of the ball before it stays whole. The 14
    // is the length of the text replaced, quotes and space included.
    text.replace(text.find(R"("active": true)", cat), 14, R"("active": "yes")");
    stage.Files().Write(PathOf("ann"), text);
    SetRoom(Marked("cat"));

    Play("ann");
    // The index counts in the saved list, where the cat is second, although the room now holds the
    // cat alone.
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("sc_Room[1]"));
    EXPECT_THROW(stage.Object("ball"), Engine::Error);
}

TEST_F(Saves, OnlySingleLoadsInPlayAreRecordedAndAResetKeepsStickers) {
    Play("ann");
    const auto savedPrevious = [&] {
        return stage.Get<SaveManager>().Load(SceneManager::PREVIOUS_SCENE_ID, std::string("none"));
    };
    const std::string previous = savedPrevious();
    // An additive load puts the overlay on top of the room and does not leave it, so the previous
    // scene must stay as it was, both in the manager and in the save.
    stage.Run(R"(call GameManager.EnterGame
                 call SceneManager.Load ["scenes/Overlay.json", "Additive"]
                 frames 3
                 expect SceneManager.PreviousScene "scenes/Room.json")");
    EXPECT_EQ(savedPrevious(), previous);
    // After ExitGame even a single load is not recorded, so the saved scene is still the room.
    // NewGame then clears the scene and the story, but the sticker obtained just before must
    // survive it.
    stage.Run(R"(call GameManager.ExitGame
                 call SceneManager.Load "Test"
                 frames 3
                 expect GameManager.GetSavedScene "scenes/Room.json"
                 call StickerCollection.Obtain "data/stickers.json#moon"
                 call EncounterContainer.Raise "A"
                 call GameManager.NewGame
                 expect GameManager.GetSavedScene ""
                 expect EncounterContainer.Heads []
                 expect StickerCollection.ObtainedCount 1)");
}

TEST_F(Saves, QuittingInMidInteractionWritesNothing) {
    Play("ann");
    const std::string before = FileOf("ann");
    // In other tests quitting is enough to save. The busy state has to prevent that, or a save
    // would be made from the middle of an interaction.
    stage.Run("call ScriptableFloat.Value 9\ncall Blackboard.SetStateBusy\nquit");
    EXPECT_EQ(FileOf("ann"), before);
}

TEST_F(Saves, ADamagedEntryCostsOnlyWhatCannotBeReadAndTheNextSaveKeepsTheRest) {
    Play("ann");
    stage.Run(R"(call ball:Transform.position [1, 2]
                 call ball:SceneObject.SetActive false
                 call cat:Transform.position [3, 4]
                 quit)");
    // The two objects are damaged in different places: the ball in one component's value, with its
    // active flag left whole, the cat in its flag, with its position left whole. This shows
    // whether a bad part takes its neighbours with it.
    Damage("ann", [](Engine::Value& objects) {
        Engine::Value ball = objects[0], cat = objects[1];
        Engine::Value part = ball.At("components")[0];
        part.Set("value", Engine::Value::Record().Set("position", "nowhere"));
        ball.Set("components", Engine::Value::List().Append(part));
        objects[0] = ball;
        objects[1] = cat.Set("active", "yes");
    });

    Play("ann");
    const std::string errors = stage.TakeErrors();
    // Each message gives the path down to the field that could not be read. As the pattern covers
    // the whole text, two errors are all there may be.
    EXPECT_THAT(errors,
                testing::MatchesRegex("[^\n]*GameData.json: sc_Room\\[0\\].components\\[0\\].value.position: [^\n]*\n"
                                      "[^\n]*GameData.json: sc_Room\\[1\\].active: [^\n]*\n"));
    // The damaged parts are as authored; everything else came back.
    const char* restored = R"(expect ball:Transform.position [0, 0, 0]
                              expect ball:SceneObject.active false
                              expect cat:Transform.position [3, 4, 0]
                              expect cat:SceneObject.active true)";
    stage.Run(restored);
    // Saving now writes the restored state over the damaged one. The next run must therefore find
    // the same values and, as the earlier errors have been taken already, log none.
    stage.Run("call SaveManager.SaveSceneData\nquit");
    Play("ann");
    stage.Run(restored);
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST_F(Saves, ADamagedItemCostsOnlyItselfAndTheNextItemReceivedKeepsTheRest) {
    Play("ann");
    stage.Run(R"(call InventoryManager.Receive "data/things.json#key"
                 call InventoryManager.Receive "data/things.json#cup"
                 call InventoryManager.Receive "data/things.json#key"
                 call InventoryManager.Receive "data/things.json#cup"
                 quit)");
    Damage(
        "ann",
        [](Engine::Value& items) {
            // The four items are key, cup, key, cup. The second becomes a plain string and the
            // third a reference without its file, so the first and the last remain: key and cup.
            items[1] = "cup";
            items[2] = Engine::Value::Record().Set("ref", "key");
        },
        "Inventory");

    Play("ann");
    stage.Run(R"(expect InventoryManager.Inventory ["key", "cup"])");
    EXPECT_THAT(stage.TakeErrors(), testing::MatchesRegex("[^\n]*GameData.json: Inventory\\[1\\]: [^\n]*\n"
                                                          "[^\n]*GameData.json: Inventory\\[2\\]: [^\n]*\n"));
    // Receiving an item saves the inventory anew. The two that could be read must still be in it,
    // followed by the new key, and the damaged entries must be gone.
    stage.Run("call InventoryManager.Receive \"data/things.json#key\"\nquit");
    Play("ann");
    stage.Run(R"(expect InventoryManager.Inventory ["key", "cup", "key"])");
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST_F(Saves, AStrayOrRepeatedSavedObjectCostsTheSceneNothingOfItsSave) {
    Play("ann");
    stage.Run("call ball:Transform.position [1, 2]\nquit");
    Damage("ann", [](Engine::Value& objects) {
        const Engine::Value ball = objects[0];
        // The list becomes ball, cat, "stray", ball, null. Entries 2 and 4 are no objects and give
        // the two errors expected below; entry 3 repeats the ball and is passed over without one.
        objects.Append("stray").Append(ball).Append(Engine::Value());
    });

    Play("ann");
    // Sanitizing is for saved objects that the room no longer has. Stray entries must not set it
    // off.
    EXPECT_THAT(stage.TakeWarnings(), testing::Not(HasSubstr("Sanitizing")));
    EXPECT_THAT(stage.TakeErrors(), testing::MatchesRegex("[^\n]*GameData.json: sc_Room\\[2\\]: [^\n]*\n"
                                                          "[^\n]*GameData.json: sc_Room\\[4\\]: [^\n]*\n"));
    stage.Run("expect ball:Transform.position [1, 2, 0]\ncall SaveManager.SaveToFile");
    // After the next save the scene's entry must still be there, not dropped whole because of its
    // stray parts.
    EXPECT_NE(Engine::Value::Parse(FileOf("ann")).Find("sc_Room"), nullptr);
    stage.Run("quit");
    Play("ann");
    stage.Run("expect ball:Transform.position [1, 2, 0]");
}

TEST_F(Saves, ADamagedRecordCostsOnlyItsKeyAndTheProfileStillLoads) {
    // 250 nested lists exceed the limit of 200 that the message names, so the parser has to refuse
    // them instead of recursing to the bottom.
    const std::string deep = std::string(250, '[') + std::string(250, ']');
    // Each case is a key, the record put under it and a part of the error expected: a record
    // without a value, a null in place of a record, a number beyond the range of a double, and
    // nesting that is too deep.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Unknown", R"({"type": "int"})", "\"value\" is missing"},
        {"Unknown", "null", "expected"},
        {"Inventory", R"({"type": "list", "value": [1e999]})", "bad JSON"},
        {"Inventory", R"({"type": "list", "value": )" + deep + "}", "nested more than 200 deep"},
    };
    for (const auto& [key, record, problem] : cases) {
        SCOPED_TRACE(record.substr(0, 40));
        // Each case starts from an empty data folder, so that nothing repaired or damaged in the
        // last one is carried over.
        stage.Files().Remove(stage.DataFolder());
        Play("ann");
        stage.Run(R"(call StickerCollection.Obtain "data/stickers.json#moon"
                     call ScriptableFloat.Value 2.5
                     quit)");
        std::string text = FileOf("ann");
        // The last line break followed by a brace is the end of the outermost record. The damaged
        // record is put in just before it, as the last entry, so everything saved earlier stays
        // valid.
        text.replace(text.rfind("\n}"), 2, fmt::format(",\n  \"{}\": {}\n}}", key, record));
        stage.Files().Write(PathOf("ann"), text);

        Play("ann");
        stage.Run(R"(expect SaveManager._profileGuid "ann"
                     expect StickerCollection.ObtainedCount 1
                     expect ScriptableFloat.Value 2.5
                     expect InventoryManager.Inventory [])");
        const std::string errors = stage.TakeErrors();
        EXPECT_THAT(errors, HasSubstr(PathOf("ann") + ": " + key + ": "));
        EXPECT_THAT(errors, HasSubstr(problem));
        // One damaged record gives one line, although the file has been read for the listing as
        // well as for the profile by then.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_EQ(Listed(), "ann ");
        // Quitting saves the profile without the damaged record, so the run after it has nothing
        // left to complain of.
        stage.Run("quit");
        Play("ann");
        EXPECT_EQ(stage.TakeErrors(), "");
    }
}

TEST_F(Saves, ADamagedStickerFlagCostsOnlyThatSticker) {
    Play("ann");
    stage.Run(R"(call StickerCollection.Obtain "data/stickers.json#moon"
                 call StickerCollection.Obtain "data/stickers.json#star"
                 quit)");
    Replace("ann", R"("moon": true)", R"("moon": "yes")");
    Play("ann");
    stage.Run(R"(expect StickerCollection._collection {"moon": false, "star": true})");
    EXPECT_THAT(stage.TakeErrors(),
                testing::MatchesRegex("[^\n]*GameData.json: StickerCollection[^\n]*moon: expected true or false\n"));
    // The damaged flag counts as not obtained, so the sticker can be earned again and the count
    // comes to 2.
    stage.Run("call StickerCollection.Obtain \"data/stickers.json#moon\"\nexpect StickerCollection.ObtainedCount 2");
}

TEST_F(Saves, ANameThatCouldNotComeBackExactlyIsNoProfile) {
    Play("ann");
    // The byte 0xFF occurs in no valid UTF-8 text, so the name could not be written to the save
    // and read back as it was. The log prints the byte as an escape.
    const std::string broken = "bob\xff", folder = stage.DataFolder() + "/Quorvel_fear/" + broken;
    EXPECT_EQ(stage.Get<SaveManager>().SetProfile(broken), nullptr);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("bob\\xFF' cannot be a profile: its name is not valid UTF-8"));
    EXPECT_FALSE(stage.Files().IsFolder(folder));
    // A refused name must leave the current profile selected.
    stage.Run("expect SaveManager._profileGuid \"ann\"");

    // The same name is now found on the disk instead of being asked for. It is told and left out
    // of the list, and no save may be made in its folder.
    stage.Files().MakeFolder(folder);
    EXPECT_EQ(Listed(), "ann ");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("UTF-8"));
    EXPECT_TRUE(stage.Files().List(folder).empty());
}

TEST_F(Saves, NothingIsWrittenThroughALinkedProfileFolderNorDeletedBeyondIt) {
    namespace fs = std::filesystem;
    Play("ann");
    Play("bob");
    stage.Run("quit");
    const std::string product = stage.DataFolder() + "/Quorvel_fear", outside = stage.DataFolder() + "/outside";
    const std::string kept = FileOf("bob");
    // Bob's folder is moved out and a link takes its place, with a second link under a name never
    // used before. Both lead to a save that could be read, so it is the link itself that must be
    // refused.
    fs::rename(product + "/bob", outside);
    fs::create_directory_symlink(outside, product + "/bob");
    fs::create_directory_symlink(outside, product + "/link");

    Play("ann");
    EXPECT_EQ(Listed(), "ann ");
    EXPECT_THAT(stage.TakeWarnings(), testing::AllOf(HasSubstr(product + "/bob is a symbolic link"),
                                                     HasSubstr(product + "/link is a symbolic link")));
    EXPECT_EQ(stage.Get<SaveManager>().SetProfile("link"), nullptr);
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("symbolic link"));
    stage.Run("expect SaveManager._profileGuid \"ann\"");

    // A folder that becomes a link while its profile is selected.
    fs::remove(product + "/bob");
    // The folder returns as a real one, so that bob can be selected. Only then is it exchanged for
    // a link again, which a check made just when selecting would miss.
    fs::rename(outside, product + "/bob");
    stage.Run("call SaveManager.SetProfile \"bob\"\ncall GameManager.LoadProfile");
    fs::rename(product + "/bob", outside);
    fs::create_directory_symlink(outside, product + "/bob");
    stage.Run("call ScriptableFloat.Value 9\ncall SaveManager.SaveToFile\ncall SaveManager.DeleteProfile");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr("symbolic link"));
    // Neither the value 9 nor the deletion may have reached the save that the link leads to.
    EXPECT_EQ(stage.Files().Read(outside + "/GameData.json"), kept);
    // symlink_status looks at the link and not at its target, so this proves that the link itself
    // was removed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(product + "/bob")));
}

// Whatever stands where a save or a drawing should be, it is read at once or refused with one error naming it.
TEST_F(Saves, AnOddFileWhereASaveShouldBeCostsOnlyItsProfileAndIsNamed) {
    namespace fs = std::filesystem;
    // Opening a pipe for reading waits for a writer that never comes, /dev/zero never ends, and
    // the last file is one byte over the limit for reading. A careless read would hang or fill the
    // memory.
    const std::pair<const char*, std::function<void(const std::string& path)>> odd[] = {
        {"fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"endless", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"huge",
         [](const std::string& path) {
             std::ofstream{path}.put('{');
             fs::resize_file(path, Engine::Files::ReadLimit + 1); // sparse: it takes no room on the disk
         }},
    };
    Play("ann");
    for (const auto& [name, make] : odd) {
        SCOPED_TRACE(name);
        // A real save is made first and the run is ended, so that the folder is a normal profile
        // and only the file in it is odd.
        Play(name);
        stage.Run("quit");
        const std::string path = PathOf(name);
        fs::remove(path);
        make(path);
        // Taken without following links, so that the check below notices if the odd file was
        // replaced by an ordinary one.
        const fs::file_type type = fs::symlink_status(path).type();

        Play("ann");
        EXPECT_EQ(Listed(), "ann ");
        const std::string errors = stage.TakeErrors();
        EXPECT_THAT(errors, testing::MatchesRegex("[^\n]*cannot read " + path + ": [^\n]*\n"));
        EXPECT_EQ(fs::symlink_status(path).type(), type);
        EXPECT_EQ(stage.Get<SaveManager>().SetProfile(name), nullptr);
        EXPECT_THAT(stage.TakeErrors(), HasSubstr(path));

        // And in the place of a drawing.
        stage.Run("call SaveManager.SetProfile \"ann\"");
        // The profile ann is selected again just above, because the image is looked for in the
        // folder of the current profile.
        const std::string drawing = stage.DataFolder() + "/Quorvel_fear/ann/Drawing.png";
        fs::remove(drawing);
        make(drawing);
        Engine::Texture texture(4, 4);
        try {
            Pravik::Persistence::SaveRework::ImageSaver().LoadImage(texture, "Drawing.png");
            // Reached only if the read returned. The failure has to be caught here so that its
            // text can be checked for the path.
            ADD_FAILURE() << "read";
        } catch (const Engine::Error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("cannot read " + drawing));
        }
        // Both odd files go before the next case: making a pipe or a link fails where something
        // stands, and the listing must come down to "ann " again.
        fs::remove(drawing);
        fs::remove_all(fs::path(path).parent_path());
    }
}

// On a full disk, every interaction tries to save: each cause is told once, until a save is written again.
// A save that is there but cannot be read, a link to a disk not mounted yet say, is never replaced by a blank one.
TEST_F(Saves, OnlyWhereNothingIsAtASavesPathIsANewSaveMadeThere) {
    namespace fs = std::filesystem;
    // The link leads to a place where nothing is yet, so a test for existence that follows links
    // would take the path for free and make a blank save there. The folder and the pipe exist but
    // cannot be read as a save.
    const std::pair<const char*, std::function<void(const std::string& path)>> odd[] = {
        {"unmounted", [](const std::string& path) { fs::create_symlink(path + ".elsewhere", path); }},
        {"folder", [](const std::string& path) { fs::create_directory(path); }},
        {"fifo", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    Play("ann");
    for (const auto& [name, make] : odd) {
        SCOPED_TRACE(name);
        Play(name);
        stage.Run("quit");
        const std::string path = PathOf(name), kept = FileOf(name);
        // The real save is set aside, so that it can be put back at the end of the link and
        // compared.
        fs::rename(path, path + ".kept");
        make(path);
        const fs::file_type type = fs::symlink_status(path).type();

        // Looks twice, each time in a new run, because the first look might have left something
        // behind that makes the second succeed.
        for (int look = 0; look < 2; ++look) {
            Play("ann");
            stage.TakeInfos();
            EXPECT_EQ(Listed(), "ann ");
            EXPECT_EQ(stage.Get<SaveManager>().SetProfile(name), nullptr);
            EXPECT_THAT(stage.TakeInfos(), testing::Not(HasSubstr("New save created automatically")));
            // Two errors for each look: one from the listing and one from trying to select the
            // profile.
            EXPECT_THAT(stage.TakeErrors(), testing::MatchesRegex("([^\n]*cannot read " + path + ": [^\n]*\n){2}"));
            EXPECT_EQ(fs::symlink_status(path).type(), type);
        }
        if (type == fs::file_type::symlink) { // its disk is back
            // The save is moved to where the link points. The profile must appear again with the
            // same text and still behind its link, which shows that nothing was written while the
            // target was absent.
            fs::rename(path + ".kept", path + ".elsewhere");
            Play("ann");
            EXPECT_EQ(Listed(), fmt::format("ann {} ", name));
            EXPECT_EQ(stage.Files().Read(path), kept);
            EXPECT_TRUE(fs::is_symlink(path));
        }
        fs::remove_all(fs::path(path).parent_path());
    }
}

// What stands where a profile's folder, or the folder of them all, should be is named, not passed over in silence:
// once a run, however often the profiles are listed.
TEST_F(Saves, AnEntryThatIsNoFolderWhereProfilesShouldBeIsNamedOnceARun) {
    namespace fs = std::filesystem;
    const std::string product = stage.DataFolder() + "/Quorvel_fear";
    // Makes the folder of a profile and returns the path where its save belongs. For these entries
    // the folder is in order, and only what stands in place of the save is not.
    const auto save = [&](const std::string& name) {
        fs::create_directory(product + "/" + name);
        return product + "/" + name + "/GameData.json";
    };
    // Each entry, in the order of the listing, and what it tells of it: a warning, an error, or nothing.
    const std::tuple<std::string, std::function<void(const std::string& path)>, std::string, std::string> entries[] = {
        {".DS_Store", [](const std::string& path) { std::ofstream{path} << "for the finder"; },
         product + "/.DS_Store is no folder, and is no profile", ""},
        {Engine::Files::LockName, [](const std::string& path) { std::ofstream{path} << "held"; }, "", ""},
        {".new", [](const std::string& path) { fs::create_directory(path); }, "", ""}, // a profile cut short
        {"fifo", [&](const std::string&) { ASSERT_EQ(mkfifo(save("fifo").c_str(), 0600), 0); }, "",
         "cannot read " + product + "/fifo/GameData.json"},
        {"folder", [&](const std::string&) { fs::create_directory(save("folder")); }, "",
         "cannot read " + product + "/folder/GameData.json"},
        {"gone", [](const std::string& path) { fs::create_directory_symlink(path + ".elsewhere", path); },
         product + "/gone is a symbolic link, and is no profile", ""},
        {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         product + "/pipe is no folder, and is no profile", ""},
        {"unmounted", [&](const std::string&) { fs::create_symlink("/nowhere", save("unmounted")); }, "",
         "cannot read " + product + "/unmounted/GameData.json"},
    };
    Play("ann");
    stage.Run("quit");
    for (const auto& [name, make, warning, error] : entries)
        make(product + "/" + name);
    // The second start shows that "once" is meant for a run: after a restart the messages come
    // again at the first visit and stay away at the second.
    for (int start = 0; start < 2; ++start) {
        Play("ann");
        // Warnings logged while the run was starting are dropped, so that the comparison below
        // covers the listing alone.
        stage.TakeWarnings();
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(fmt::format("start {}, visit {}", start, visit));
            EXPECT_EQ(Listed(), "ann ");
            const std::string warnings = stage.TakeWarnings(), errors = stage.TakeErrors();
            std::string expected;
            for (const auto& [name, make, warning, error] : entries) {
                // The expected text is built in the order of the table, which is that of the
                // listing. The comparison therefore also checks the order and that there is no
                // further warning.
                if (!warning.empty() && visit == 0)
                    expected += warning + "\n";
                // For an entry with an error, the text must be found at the first visit and be
                // absent at the second. For the others both sides are false.
                EXPECT_EQ(!error.empty() && errors.find(error) != std::string::npos, !error.empty() && visit == 0)
                    << name;
            }
            EXPECT_EQ(warnings, expected);
            // Three entries have an error, the pipe, the folder and the link that stand where a
            // save should be.
            EXPECT_EQ(std::ranges::count(errors, '\n'), visit == 0 ? 3 : 0) << errors;
        }
    }
    // Listing and selecting must leave the text in the lock's file as it is; the same is checked
    // again after its name has been asked for as a profile.
    EXPECT_EQ(stage.Files().Read(product + "/" + Engine::Files::LockName), "held");
    for (const char* name : {".new", Engine::Files::LockName}) {
        EXPECT_EQ(stage.Get<SaveManager>().SetProfile(name), nullptr);
        EXPECT_THAT(stage.TakeErrors(), HasSubstr("that name is kept for"));
    }
    EXPECT_EQ(stage.Files().Read(product + "/" + Engine::Files::LockName), "held");

    stage.Run("quit");
    // Now the folder that holds all profiles is itself a file, then a pipe. Listing it twice must
    // give nothing, one warning and no error, and must not wait on the pipe.
    for (const bool isPipe : {false, true}) {
        fs::remove_all(product);
        if (isPipe)
            ASSERT_EQ(mkfifo(product.c_str(), 0600), 0);
        else
            std::ofstream{product} << "saves";
        stage.Restart();
        stage.Start();
        EXPECT_EQ(Listed(), "");
        EXPECT_EQ(Listed(), "");
        EXPECT_EQ(stage.TakeWarnings(), product + " is no folder, so no profile can be found in it\n");
        EXPECT_EQ(stage.TakeErrors(), "");
    }
}

TEST_F(Saves, AFullDiskIsToldOnceForEachCauseAndTheNextWrittenSaveInOneLine) {
    Play("ann");
    stage.TakeInfos();
    const std::string unwritten = "The save " + PathOf("ann") + " was not written: ";
    const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
    // Each step sets the state of the disk and says how many new error and info lines it may
    // cause. Steps build on one another: the fourth fails for a new reason and is told, while the
    // fifth returns to the full disk, which was told before. The successful sixth clears that
    // memory, so the last step is told again.
    const struct {
        bool isFull;
        int failAfter;
        int errors, infos;
    } steps[] = {
        {true, -1, 1, 0},  {true, -1, 0, 0},  {true, -1, 0, 0}, // the disk is full
        {true, 0, 1, 0},                                        // another cause, while it is
        {true, -1, 0, 0},  {false, -1, 0, 1},                   // room again
        {false, -1, 0, 0}, {true, -1, 1, 0},                    // and full again
    };
    int value = 10;
    for (const auto& step : steps) {
        SCOPED_TRACE(value);
        stage.Files().isFull = step.isFull;
        stage.Files().failAfter = step.failAfter;
        // A new value in each step gives the save something to write.
        stage.Run(fmt::format("call ScriptableFloat.Value {}", ++value));
        // The result tells the caller whether the save was written, even in the steps where the
        // log stays silent.
        EXPECT_EQ(stage.Get<SaveManager>().SaveToFile(), !step.isFull);
        // A second attempt within the same step, which must not repeat the cause just told.
        stage.Run("call SaveManager.SaveSceneData");
        stage.Files().failAfter = -1;
        const std::string errors = stage.TakeErrors(), infos = stage.TakeInfos();
        EXPECT_EQ(lines(errors), step.errors) << errors;
        if (step.errors > 0) {
            EXPECT_THAT(errors, HasSubstr(unwritten));
        }
        // Saving the scene logs one info line in each step, so that one is taken off the count.
        EXPECT_EQ(lines(infos) - 1, step.infos) << infos; // besides the scene's save
        if (step.infos > 0) {
            EXPECT_THAT(infos, HasSubstr("saves are written again"));
        }
    }
}

TEST_F(Saves, NoSaveMakesAgainAProfilesFolderThatIsGone) {
    Play("ann");
    const std::string folder = stage.DataFolder() + "/Quorvel_fear/ann";
    // The folder disappears while its profile is selected, so the manager still holds everything
    // it would need to write the save again.
    stage.Files().Remove(folder);
    Engine::Texture drawing(4, 4);
    // Saving a drawing must fail in the same way, or it would bring back a profile folder with a
    // picture but no save.
    EXPECT_THROW(Pravik::Persistence::SaveRework::ImageSaver().SaveImage(drawing, "Drawing.png"), Engine::Error);
    // Three ways to a write are tried: a scene's save, an emptied profile and, above, a drawing.
    // None of them may create the folder.
    stage.Run("call ScriptableFloat.Value 9\ncall SaveManager.SaveSceneData\ncall SaveManager.EmptyProfile");
    EXPECT_THAT(stage.TakeErrors(), HasSubstr(PathOf("ann") + " was not written: its folder is gone"));
    EXPECT_EQ(stage.Files().KindOf(folder), Engine::Files::Kind::Missing);
    EXPECT_EQ(Listed(), "");
}

// A backup put back while the game plays: the folder that it locked is moved away and a copy stands in its place, which
// may be another copy's by now. Nothing more is written by the path, and that is told once.
TEST_F(Saves, NothingIsWrittenIntoADataFolderPutInThePlaceOfTheOneThatWasLocked) {
    namespace fs = std::filesystem;
    const std::string data = stage.DataFolder(), moved = data + ".moved";
    // The lock is taken before the run and held until the end of the test, as the later check
    // depends on knowing which folder was locked.
    const Desktop::DataFolderLock lock = Desktop::LockDataFolder(stage.Files(), data);
    ASSERT_TRUE(lock.lock);
    Play("ann");
    // Saving works at first. This proves that the refusals further down come from the exchange of
    // the folders and not from the lock.
    stage.Run("call ScriptableFloat.Value 2\ncall SaveManager.SaveSceneData\ncall SaveManager.SaveToFile");
    EXPECT_EQ(stage.TakeErrors(), "");
    // Maps each path below the folder to its bytes, or to "/" for a folder, so that one comparison
    // notices a file added, removed or changed anywhere in it.
    const auto contents = [](const std::string& folder) {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            std::ifstream file(entry.path());
            found[fs::relative(entry.path(), folder)] =
                entry.is_directory() ? "/" : std::string{std::istreambuf_iterator<char>(file), {}};
        }
        return found;
    };
    const auto before = contents(data);

    fs::rename(data, moved);
    // The copy has the same path and the same contents as the locked folder but is another folder,
    // so looking at names or texts could not tell them apart.
    fs::copy(moved, data, fs::copy_options::recursive);
    // Two rounds, each with two ways of saving, and a drawing after them. The single error line
    // counted below must cover them all.
    for (const char* value : {"3", "4"})
        stage.Run(fmt::format(
            "call ScriptableFloat.Value {}\ncall SaveManager.SaveSceneData\ncall SaveManager.SaveToFile", value));
    Engine::Texture drawing(4, 4);
    EXPECT_THROW(Pravik::Persistence::SaveRework::ImageSaver().SaveImage(drawing, "Drawing.png"), Engine::Error);
    const std::string errors = stage.TakeErrors();
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_THAT(errors, HasSubstr(data + " was moved or replaced while the game played"));
    EXPECT_EQ(contents(data), before);
    // The folder that was moved away must stay untouched as well: the saves may not follow it to
    // its new place.
    EXPECT_EQ(contents(moved), before);
    // It stands beside the data folder and not in it, so the test removes it itself.
    fs::remove_all(moved);
}

// A drawing keeps to the rules of the save beside it: never through a profile's folder that has become a link.
TEST_F(Saves, NoDrawingIsWrittenThroughAProfilesFolderThatHasBecomeALink) {
    namespace fs = std::filesystem;
    Play("ann");
    const std::string folder = stage.DataFolder() + "/Quorvel_fear/ann", outside = stage.DataFolder() + "/outside";
    fs::rename(folder, outside);
    fs::create_directory_symlink(outside, folder);
    Engine::Texture drawing(4, 4);
    EXPECT_THROW(Pravik::Persistence::SaveRework::ImageSaver().SaveImage(drawing, "Drawing.png"), Engine::Error);
    // Throwing is not enough: a picture written before the check would still lie in the folder
    // that the link leads to.
    EXPECT_FALSE(fs::exists(outside + "/Drawing.png"));
}

TEST_F(Saves, AFolderNameIsLoggedOnOneLineWhateverItHolds) {
    Play("ann");
    // A line break in a name could make the log show a line that the game never wrote. U+2028 is
    // the Unicode line separator, which some viewers also break at. Both must be printed as
    // escapes.
    const std::pair<std::string, const char*> names[] = {{"ann\nerror: forged", "ann\\u000Aerror: forged"},
                                                         {"a/\u2028b", "a/\\u2028b"}};
    for (const auto& [guid, printed] : names) {
        EXPECT_EQ(stage.Get<SaveManager>().SetProfile(guid), nullptr);
        const std::string errors = stage.TakeErrors();
        EXPECT_EQ(errors, fmt::format("'{}' cannot be a profile: it is not a plain folder name\n", printed));
    }
    // The same name as a folder on the disk reaches the log through the listing, a different way
    // from being asked for.
    stage.Files().MakeFolder(stage.DataFolder() + "/Quorvel_fear/bob\nerror: forged");
    EXPECT_EQ(Listed(), "ann ");
    EXPECT_EQ(stage.TakeErrors(), "'bob\\u000Aerror: forged' cannot be a profile: it is not a plain folder name\n");
}

// Whatever stands where a new profile's folder is made is cleared, and a link there only as a link: nothing is made
// through it, nor taken from where it leads.
TEST_F(Saves, WhateverIsLeftOrPlantedWhereANewProfileIsMadeGivesWayAndALinkLeavesWhatItLeadsTo) {
    namespace fs = std::filesystem;
    // A new profile is made under the staging name first, so whatever stands at this path is in
    // the way of CreateProfile.
    const std::string staging = stage.DataFolder() + "/Quorvel_fear/" + SaveManager::StagingName,
                      outside = stage.DataFolder() + "/outside";
    const std::pair<const char*, std::function<void()>> obstacles[] = {
        {"a link to a folder",
         [&] {
             fs::create_directory(outside);
             std::ofstream{outside + "/keep"} << "kept";
             fs::create_directory_symlink(outside, staging);
         }},
        {"a link to nothing", [&] { fs::create_directory_symlink(outside + "/nowhere", staging); }},
        {"a file", [&] { std::ofstream{staging} << "left"; }},
        {"a folder", [&] { fs::create_directories(staging + "/GameData.json"); }},
    };
    for (const auto& [what, plant] : obstacles) {
        SCOPED_TRACE(what);
        fs::remove_all(stage.DataFolder() + "/Quorvel_fear");
        Play("ann");
        plant();
        // The obstacle is planted after the run has started, so it is creating the profile that
        // has to deal with it.
        const Profile* profile = stage.Get<SaveManager>().CreateProfile({"zoé"});
        ASSERT_NE(profile, nullptr);
        // Copied out now, since the guid is needed to find the profile after the restart.
        const std::string zoe = profile->Guid;
        EXPECT_EQ(stage.TakeErrors(), "");
        EXPECT_FALSE(fs::exists(fs::symlink_status(staging)));
        // Only the first case plants this file, and there it must survive with its text. In the
        // others both sides are false, which also shows that nothing was made through the dangling
        // link.
        EXPECT_EQ(fs::exists(outside + "/keep") && stage.Files().Read(outside + "/keep") == "kept",
                  what == std::string("a link to a folder"));
        fs::remove_all(outside);
        stage.Restart();
        stage.Start();
        const std::vector<Profile> profiles = stage.Get<SaveManager>().Profiles();
        // After a restart the listing comes from the disk: ann and the new profile, and nothing
        // left over from staging.
        EXPECT_EQ(profiles.size(), 2U);
        EXPECT_TRUE(std::ranges::any_of(
            profiles, [&](const Profile& one) { return one.Guid == zoe && one.Avatar.Name == "zoé"; }));
    }
}

TEST_F(Saves, AStartWithoutAProfileLooksForNoSave) {
    // Play is not used here, because it would select a profile. Without one, the scene must load
    // with no warning about a save that could not be found.
    stage.Restart();
    stage.Start();
    stage.Run("call SceneManager.Load \"scenes/Room.json\"\nuntil SceneManager.IsLoading false");
    EXPECT_THAT(stage.TakeWarnings(), testing::Not(HasSubstr("Unable to load")));
    stage.Run("call SaveManager.SetProfile \"ann\"\ncall SceneManager.Load \"scenes/Room.json\"\n"
              "until SceneManager.IsLoading false");
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST_F(Saves, ANewProfileIsOnTheDiskWholeOrNotAtAllWhicheverOperationFails) {
    const std::string product = stage.DataFolder() + "/Quorvel_fear";
    bool failed = true;
    for (int operation = 0; failed; ++operation) {
        stage.Files().Remove(product);
        Play("ann");
        // Saves ann before the failure is planted, so that one whole profile is there in each
        // pass.
        stage.Run("call SaveManager.EmptyProfile");
        // As in the test for saving, the failure moves on by one operation in each pass until
        // creating the profile succeeds.
        stage.Files().failAfter = operation;
        stage.Get<SaveManager>().CreateProfile({"zoé"});
        failed = std::exchange(stage.Files().failAfter, -1) < 0;
        // The error of a creation that failed is expected and dropped; those checked after the
        // restart would come from something left on the disk.
        stage.TakeErrors();

        stage.Restart();
        stage.Start();
        const std::vector<Profile> profiles = stage.Get<SaveManager>().Profiles();
        // A broken attempt must leave ann alone, a complete one adds the second profile. Anything
        // half made would show as an extra entry, a wrong name or an error in the listing.
        EXPECT_EQ(profiles.size(), failed ? 1u : 2u) << operation;
        for (const Profile& profile : profiles)
            EXPECT_EQ(profile.Avatar.Name, profile.Guid == "ann" ? "" : "zoé") << operation;
        EXPECT_EQ(stage.TakeErrors(), "");
    }
}

} // namespace
