/*
 * Checks the save store against the files it reads and writes: key order, repeated and damaged
 * entries, deletions, failed writes and links in the way. The store works on a copy in memory.
 * CacheFile fills it from disk, Save and DeleteKey change it, and Store writes it out if there is
 * something to write. Two tests keep a simple model beside the store and compare the two. The last
 * test covers the rule for plain file names.
 */
#include "engine/store/SaveStore.h"
#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

using testing::ElementsAre;

namespace {

// Builds one entry in the form the file uses, a record of type and value. The doubled braces are
// fmt's way of writing single ones.
std::string Entry(int value) {
    return fmt::format(R"({{"type": "int", "value": {}}})", value);
}

// A result of -1 means that the key was not loaded, because LoadInto then leaves the value alone.
// The tests therefore never store -1.
int Number(Engine::SaveStore& store, const std::string& path, std::string_view key) {
    int value = -1;
    store.LoadInto(path, key, value);
    return value;
}

TEST(SaveStore, AKeyReadTwiceKeepsItsPlaceAndTheLastValueAndIsWrittenOnce) {
    Testing::Stage stage;
    const std::string path = stage.DataFolder() + "/save.json";
    stage.Files().MakeFolder(stage.DataFolder());
    // The keys come as a, b, a, c, b, e. The first appearance sets the place and the last one the
    // value, so the order is a, b, c, e with a at 3 and b at 5.
    stage.Files().Write(path,
                        fmt::format(R"({{"a": {}, "b": {}, "a": {}, "c": {}, "b": {}, "e": {}}})", Entry(1), Entry(2),
                                    Entry(3), Entry(4), Entry(5), R"({"value": 7, "type": "int", "value": 8})"));
    auto& store = Engine::Service<Engine::SaveStore>();
    store.CacheFile(path);
    EXPECT_THAT(store.Keys(path), ElementsAre("a", "b", "c", "e"));
    EXPECT_EQ(Number(store, path, "a"), 3);
    EXPECT_EQ(Number(store, path, "b"), 5);
    EXPECT_EQ(Number(store, path, "e"), 8); // inside an entry too

    store.Save(path, "d", 6);
    ASSERT_TRUE(store.Store(path));
    const std::string text = stage.Files().Read(path);
    // The first and the last match being the same means the key occurs once in the text.
    EXPECT_EQ(text.find(R"("a")"), text.rfind(R"("a")"));
    EXPECT_EQ(text.find(R"("b")"), text.rfind(R"("b")"));
    EXPECT_THAT(Engine::Value::Parse(text).At("e").Keys(), ElementsAre("value", "type"));
    store.DeleteFolder(stage.DataFolder()); // the copy goes, and the file is read again
    stage.Files().MakeFolder(stage.DataFolder());
    stage.Files().Write(path, text);
    store.CacheFile(path);
    EXPECT_THAT(store.Keys(path), ElementsAre("a", "b", "c", "e", "d"));
    // Checks two values in one number: a is still 3 and d is 6, so 3 * 10 + 6 = 36.
    EXPECT_EQ(Number(store, path, "a") * 10 + Number(store, path, "d"), 36);

    // An entry of many keys, some of them repeated, follows the same rule.
    std::string wide = R"({"type": "int", "value": 1)";
    std::vector<std::string> keys = {"type", "value"};
    for (int i = 0; i < 20; ++i) {
        wide += fmt::format(R"(, "k{}": {})", i, i);
        keys.push_back(fmt::format("k{}", i));
    }
    // Reopens the unfinished entry with repeats of k3, k19 and value, and closes both it and the
    // file. The last ones win: value is 10, k3 is 33 and k19 is 0, while the 22 keys stay in their
    // first order.
    stage.Files().Write(path, R"({"w": )" + wide + R"(, "k3": 33, "value": 9, "k19": 0, "value": 10}})");
    // The path is already held in memory, and CacheFile still reads the file anew.
    store.CacheFile(path);
    EXPECT_EQ(Number(store, path, "w"), 10);
    // Gives Store a change to write out.
    store.Save(path, "x", 0);
    ASSERT_TRUE(store.Store(path));
    const Engine::Value written = Engine::Value::Parse(stage.Files().Read(path)).At("w");
    EXPECT_THAT(written.Keys(), testing::ElementsAreArray(keys));
    EXPECT_EQ(written.At("k3").AsInteger() * 100 + written.At("k19").AsInteger(), 3300);
}

/// Once read, the file says what the game holds at its next store, even when nothing else has changed: a damaged
/// entry is not met again at every start.
TEST(SaveStore, AFileReadWithADamagedEntryIsWrittenWithoutItAtItsNextStore) {
    Testing::Stage stage;
    const std::string path = stage.DataFolder() + "/save.json";
    stage.Files().MakeFolder(stage.DataFolder());
    auto& store = Engine::Service<Engine::SaveStore>();
    // The first entry lacks its value, and the second holds a number beyond the range of a double.
    for (const std::string damaged : {R"({"type": "int"})", R"({"type": "list", "value": [1e999]})"}) {
        SCOPED_TRACE(damaged);
        stage.Files().Write(path, fmt::format(R"({{"a": {}, "b": {}}})", Entry(1), damaged));
        store.CacheFile(path);
        EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr(path + ": b: "));
        // Nothing was saved since the file was read, so it is the dropped entry alone that makes
        // Store write.
        ASSERT_TRUE(store.Store(path));
        EXPECT_THAT(Engine::Value::Parse(stage.Files().Read(path)).Keys(), ElementsAre("a"));

        store.CacheFile(path); // whole, it is not written again
        // Removing the file makes a write visible. Store reports success and the file stays away,
        // because the copy in memory has not changed.
        stage.Files().Remove(path);
        ASSERT_TRUE(store.Store(path));
        EXPECT_FALSE(stage.Files().IsFile(path));
    }
}

TEST(SaveStore, KeysKeepTheirOrderThroughManyDeletionsAndAFileIsWrittenAsARecord) {
    Testing::Stage stage;
    const std::string path = stage.DataFolder() + "/save.json";
    auto& store = Engine::Service<Engine::SaveStore>();
    Engine::Value record = Engine::Value::Record();
    // The record repeats each step done to the store, so that key order and file text can be
    // compared as a whole.
    for (int i = 0; i < 100; ++i) {
        store.Save(path, std::to_string(i), i);
        record.Set(std::to_string(i), Engine::Value::Record().Set("type", "int").Set("value", i));
    }
    // Two of every three go, in an order that leaves holes everywhere; one comes back, at the end.
    for (int i = 99; i >= 0; --i)
        if (i % 3 != 0) {
            store.DeleteKey(path, std::to_string(i));
            record.Erase(std::to_string(i));
        }
    // 50 was among the deleted keys, as 50 % 3 is 2, so it comes back as a new key at the end and
    // not in its old place.
    store.Save(path, "50", 50);
    record.Set("50", Engine::Value::Record().Set("type", "int").Set("value", 50));
    store.DeleteKey(path, "missing");
    EXPECT_EQ(store.Keys(path), record.Keys());
    // The multiples of 3 from 0 to 99 are 34 keys, and the returned 50 makes 35.
    EXPECT_EQ(store.KeyCount(path), 35u);
    ASSERT_TRUE(store.Store(path));
    EXPECT_EQ(stage.Files().Read(path), record.Dump(true) + "\n");

    store.DeleteKeys(path, [](const std::string& key) { return key.size() == 1; });
    // Walks a copy of the keys, since Erase changes the record's own list during the loop.
    for (const std::string& key : std::vector(record.Keys()))
        if (key.size() == 1)
            record.Erase(key);
    EXPECT_EQ(store.Keys(path), record.Keys());
    store.Save(path, "0", 0);
    EXPECT_EQ(store.Keys(path).back(), "0");

    // This loop deletes while it walks the result of Keys, so Keys has to return a list that
    // deletions do not touch.
    for (const std::string& key : store.Keys(path))
        store.DeleteKey(path, key);
    ASSERT_TRUE(store.Store(path));
    EXPECT_EQ(stage.Files().Read(path), "{}\n");
}

// Compares the store with a map for the values and a vector for the order under a long random mix.
// The fixed seed and plain remainders give the same steps on every platform, so a failure can be
// repeated.
TEST(SaveStore, EveryKeyIsFoundAfterAnyMixOfWritesAndDeletions) {
    Testing::Stage stage;
    const std::string path = stage.DataFolder() + "/save.json";
    auto& store = Engine::Service<Engine::SaveStore>();
    std::mt19937 random(7);
    std::map<std::string, int> model;
    std::vector<std::string> order; // first writes, in order, of the keys still there
    for (int step = 0; step < 20'000; ++step) {
        const std::string key = std::to_string(random() % 3'000);
        if (random() % 3 == 0) {
            store.DeleteKey(path, key);
            if (model.erase(key))
                std::erase(order, key);
        } else {
            store.Save(path, key, step);
            // Has to come before the assignment below, which would itself add the key. Overwriting
            // a key that is still there keeps its place in the order.
            if (!model.contains(key))
                order.push_back(key);
            model[key] = step;
        }
        // The full comparison is costly, so it runs at four of the 20,000 steps, the last one
        // included.
        if (step % 5'000 == 4'999) {
            ASSERT_EQ(store.Keys(path), order);
            for (int k = 0; k < 3'000; ++k) {
                const auto found = model.find(std::to_string(k));
                // Steps start at 0, so -1 cannot be mistaken for a stored value.
                ASSERT_EQ(Number(store, path, std::to_string(k)), found == model.end() ? -1 : found->second) << k;
            }
        }
    }
}

TEST(SaveStore, ANewFolderAppearsWithItsFileOrNotAtAll) {
    Testing::Stage stage;
    const std::string folder = stage.DataFolder() + "/saves/child", path = folder + "/save.json";
    const std::string staging = stage.DataFolder() + "/saves.new";
    auto& store = Engine::Service<Engine::SaveStore>();
    store.Save(path, "a", 1);
    Engine::Files& files = stage.Files();
    // A leftover staging folder must neither block the store nor end up in the new folder.
    files.MakeFolder(staging + "/left"); // by an earlier run that was stopped
    // Lets the store fail one file operation later in each round, until it gets through without a
    // failure. This way each point at which it can be interrupted is tried.
    for (int operation = 0;; ++operation) {
        stage.Files().failAfter = operation;
        const bool stored = store.StoreInNewFolder(path, staging);
        // The counter falls below 0 once the failure has struck. Setting it back to -1 lets the
        // checks below use the files normally.
        const bool failed = std::exchange(stage.Files().failAfter, -1) < 0;
        EXPECT_EQ(stored, !failed);
        // Holds after each failure: a folder without its file must not be seen.
        EXPECT_EQ(files.IsFolder(folder), files.IsFile(path)) << operation;
        if (stored)
            break;
        EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr(path));
        store.Save(stage.DataFolder() + "/other.json", "a", operation); // so that the next failure is told too
        ASSERT_TRUE(store.Store(stage.DataFolder() + "/other.json"));
    }
    EXPECT_FALSE(files.IsFolder(staging));
    // The value stayed in memory through all the failed attempts, so the last one had it to write.
    EXPECT_EQ(Number(store, path, "a"), 1);
}

TEST(SaveStore, ASaveOrDrawingIsNeverWrittenThroughALinkNorLeftAsOne) {
    namespace fs = std::filesystem;
    // The writers return nothing, as ASSERT_TRUE requires, and a failed one leaves only the
    // lambda. The checks after the call still run.
    const std::pair<std::string, std::function<void(const std::string& path)>> writes[] = {
        {"save.json",
         [](const std::string& path) {
             Engine::Service<Engine::SaveStore>().Save(path, "a", 1);
             ASSERT_TRUE(Engine::Service<Engine::SaveStore>().Store(path));
         }},
        {"drawing.png",
         [](const std::string& path) {
             Engine::SaveStore::SaveImage(path, {1, 1, {{1, 2, 3, 4}}});
         }},
    };
    // What an earlier run, or someone else, left in the folder: a link where the file or its temporary goes, or a
    // temporary file cut short.
    const std::pair<const char*, bool> leftovers[] = {{".tmp", true}, {"", true}, {".tmp", false}};
    // Three leftovers with two kinds of file make six runs, each on a stage of its own.
    for (const auto& [suffix, isLink] : leftovers)
        for (const auto& [name, write] : writes) {
            SCOPED_TRACE(name + suffix + (isLink ? " link" : " file"));
            Testing::Stage stage;
            const std::string path = stage.DataFolder() + "/" + name, outside = stage.DataFolder() + "/outside";
            stage.Files().MakeFolder(stage.DataFolder());
            stage.Files().Write(outside, "kept");
            if (isLink)
                fs::create_symlink(outside, path + suffix);
            else
                stage.Files().Write(path + suffix, "cut sh");
            write(path);
            EXPECT_EQ(stage.Files().Read(outside), "kept");
            // symlink_status does not follow links, so a link at the path would be seen as a link
            // and fail here, even if it led to a regular file.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
            // Reading the text of the outside file here would mean that the link was still in
            // place and nothing was written.
            EXPECT_NE(stage.Files().Read(path), "kept");
            EXPECT_EQ(stage.TakeErrors(), "");
        }
}

TEST(Files, APlainNameIsOneEntryOfValidUtf8) {
    // A name passes if it is a single folder entry and well-formed UTF-8. The third case joins a
    // three-byte and a four-byte character, and the failing byte strings each break a different
    // rule of the encoding.
    const std::pair<std::string_view, bool> cases[] = {
        {"ann", true},
        {"Zoé-2", true},
        {"\xe6\x97\xa5\xf0\x9f\x98\x80", true},
        {"", false},
        {"..", false},
        {"a/b", false},
        {"ann\xff", false},          // a byte that is never UTF-8
        {"\xc3", false},             // cut short
        {"\xc0\xaf", false},         // an overlong "/"
        {"\xed\xa0\x80", false},     // a surrogate
        {"\xf4\x90\x80\x80", false}, // past U+10FFFF
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(Engine::IsPlainName(name), plain) << name;
}

} // namespace
