/*
 * Feeds scene and asset JSON to the content loader and checks what comes back: error texts, object
 * trees, ids and references. Most tests build a Stage, give it files by content path, start a
 * scene from JSON text, then look objects up by name, with a slash leading to a child. Files have
 * to be staged before Start, because the scene resolves its templates and assets while it loads.
 * The last test runs on the bundled content instead of staged files.
 */
#include "engine/host/Files.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <set>

using namespace Engine;
using testing::HasSubstr;
using Testing::Probe;
using Testing::Stage;

namespace {

// Splices the fields into the one component of an object with id "a", so "#a" in them points back
// at that object. A comma already stands before the fields, so an empty string would give bad
// JSON.
std::string WithProbe(const std::string& fields) {
    return R"([{"name": "A", "id": "a", "components": [{"type": "Probe", )" + fields + "}]}]";
}

// Each case pairs a scene text with a part of the message it must give. The messages lead from the
// file through list indexes and keys to the exact spot, and for a mistake in a referenced file
// they start from that file.
TEST(Content, AMistakeNamesItsFileAndPlaceAndTheSceneDoesNotLoad) {
    const std::string probe = "scenes/Test.json: objects[0].components[0]";
    const std::pair<std::string, std::string> cases[] = {
        {"[{\n\"name\" }]", "scenes/Test.json: bad JSON: parse error at line 2"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "nested more than 200 deep, starting at objects[0][0]"},
        {"[7]", "scenes/Test.json: objects[0]: expected a record"},
        {R"([{"children": [{"colour": 1}]}])", "objects[0].children[0].colour: SceneObject has no such field"},
        {R"([{"components": [{"type": "Nonsense"}]}])", probe + ": unknown type \"Nonsense\""},
        {R"([{"components": [{"type": "Material"}]}])", probe + ": Material is not a component"},
        {R"([{"id": "a"}, {"id": "a"}])", "objects[1]: the id \"a\" is used twice"},
        {R"([{"children": [], "children": []}])", "objects[0].children: this key is used twice"},
        {R"([{"saveId": 4}, {"saveId": 4}])", "objects[1].saveId: it cannot be 0, or the same as another"},
        {R"([{"scale": 1e300}])", "objects[0].scale: 1e+300 is too large"},
        {WithProbe(R"("asset": "early.json#clip")"), "early.json: keyless.curves[0]: it needs keys"},
        {WithProbe(R"("numbr": 1)"), probe + ".numbr: Probe has no such field"},
        {WithProbe(R"("number": "one")"), probe + ".number: expected a whole number, found a text"},
        {WithProbe(R"("number": 3000000000)"), probe + ".number: 3000000000 is out of range"},
        {WithProbe(R"("other": "#b")"), probe + ".other: \"#b\" names nothing"},
        {WithProbe(R"("other": "scenes/Other.json#b")"), probe + ".other: \"scenes/Other.json#b\" names nothing"},
        {WithProbe(R"("asset": "#a")"), probe + ".asset: \"A\" is no Asset"},
        {WithProbe(R"("asset": "art/../../secret.png")"),
         probe + ".asset: \"art/../../secret.png\" is not a path inside"},
        {WithProbe(R"("asset": "/etc/x.json")"), probe + ".asset: \"/etc/x.json\" is not a path inside"},
        {WithProbe(R"("asset": {"type": "Material", "blend": "Mix"})"),
         probe + ".asset.blend: \"Mix\" is not one of Cover, Add"},
        {WithProbe(R"("asset": {"type": "Nonsense"})"), probe + ".asset: unknown type"},
        {WithProbe(R"("asset": "bad.json")"), "bad.json: color: expected a colour"},
        {WithProbe(R"("onFire": [{"target": "#a", "call": "Probe.Sing"}])"),
         probe + ".onFire[0]: cannot call Probe.Sing"},
        {WithProbe(R"("onFire": [{"target": "#a", "call": "Probe.Note", "with": 1}])"),
         ".onFire[0]: cannot call Probe.Note"},
        {R"([{"template": "loop.json"}])", "loop.json: children[0].template: loop.json contains itself"},
        {R"([{"template": "empty.json", "overrides": {"x": {}}}])", "objects[0].overrides.x: \"#x\" names nothing"},
    };
    for (const auto& [objects, message] : cases) {
        Stage stage;
        // Other.json exists but is empty, so the case that points at "scenes/Other.json#b" fails
        // over the id and not over an absent file.
        stage.File("scenes/Other.json", R"({"objects": []})")
            .File("bad.json", R"({"type": "Material", "color": "red"})");
        // loop.json reaches itself through its own child, and empty.json gives the override "x" a
        // template with nothing inside to match.
        stage.File("loop.json", R"({"children": [{"template": "loop.json"}]})").File("empty.json", "{}");
        // The clip stands before the animation it refers to, so the loader meets the lack of keys
        // by following a reference forward. The message then names keyless, where the mistake is,
        // and not clip.
        stage.File("early.json", R"([{"type": "AnimationTrackClip", "id": "clip", "animation": "#keyless"},
          {"type": "AnimationClip", "id": "keyless", "curves": [{"field": "Probe.number"}]}])");
        EXPECT_FALSE(stage.Add<Probe>().Start(objects)) << message;
        const std::string errors = stage.TakeErrors();
        EXPECT_THAT(errors, HasSubstr(message));
        // One mistake gives one line: the levels around it must not report it a second time.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

// Unlike the mistakes above, a bad picture does not stop the scene. Start succeeds, the log names
// the file and the sprite reference stays empty. Of the three, missing.png is never staged, while
// the other two exist but break off early.
TEST(Content, AnUnreadablePictureIsLoggedAndReadsAsAbsent) {
    for (const std::string picture : {"missing.png", "cut.png", "cut.svg"}) {
        Stage stage;
        stage.File("cut.png", "\x89PNG\r\n").File("cut.svg", R"(<svg width="9" height="9"><pa)");
        EXPECT_TRUE(stage.Start(R"([{"components": [{"type": "SpriteRenderer", "sprite": ")" + picture + "\"}]}]"));
        EXPECT_THAT(stage.TakeErrors(), HasSubstr(picture));
        EXPECT_FALSE(stage.Get<SpriteRenderer>().sprite);
    }
}

TEST(Content, InstancesKeepTheirOwnIdsAndOverridesSpeakTheOuterFile) {
    Stage stage;
    // Within the template "#bulb" means the bulb of the same instance, so One and Two must each
    // end up pointing at their own child.
    stage.File("lamp.json", R"({"name": "Lamp", "components": [{"type": "Probe", "number": 1, "other": "#bulb"}],
      "children": [{"name": "Bulb", "id": "bulb", "components": [{"type": "Probe", "number": 2}]}]})");
    // An override key is a path inside the instance: "Probe" is a component on its root, "bulb" an
    // object within, "bulb:Probe" a component of that object. The values are read as part of the
    // scene, which is why "#one/bulb" can reach into the other instance.
    ASSERT_TRUE(stage.Add<Probe>().Start(R"([
      {"template": "lamp.json", "name": "One", "id": "one"},
      {"template": "lamp.json", "name": "Two", "id": "two", "saveId": 42, "overrides": {
        "Probe": {"number": 5}, "bulb": {"active": false}, "bulb:Probe": {"other": "#one/bulb"}}}])"));
    const Probe& bulb = stage.Get<Probe>("Two/Bulb");
    EXPECT_EQ(stage.Get<Probe>("Two").other.Get(), &bulb);
    EXPECT_EQ(bulb.other.Get(), &stage.Get<Probe>("One/Bulb"));
    // The override of Two's number leaves both One and Two's own bulb at the template's values.
    stage.Run("expect One:Probe.number 1\nexpect Two:Probe.number 5\nexpect Two/Bulb:Probe.number 2");
    EXPECT_FALSE(bulb.Owner().IsActive());

    // Saves rely on these never changing.
    EXPECT_EQ(bulb.Address(), "scenes/Test.json#two/bulb:Probe");
    // One is given no saveId, so this number is derived by the loader. Pinning it makes a change
    // in the derivation show up here.
    EXPECT_EQ(stage.Object("One").SaveId(), 4252134053366624000);
    EXPECT_EQ(Service<Content>().FindBySaveId(42), &stage.Object("Two"));
}

// Loads the same objects from two scene paths and compares their save ids. Without a given saveId
// the path might play a part; with one on each instance it must not.
TEST(Content, AGivenSaveIdKeepsAllInsideItWhenTheFileMoves) {
    const auto idsIn = [](const std::string& scene) {
        Stage stage;
        stage.File("lamp.json", R"({"children": [{"name": "Bulb", "id": "bulb", "saveId": 7}]})");
        stage.File(scene, R"({"objects": [{"template": "lamp.json", "name": "One", "id": "one", "saveId": 1},
                                          {"template": "lamp.json", "name": "Two", "id": "two", "saveId": 2}]})");
        stage.StartIn(scene);
        // Both bulbs carry saveId 7 from the template. If that were used as it stands, they would
        // collapse into one set entry and the size would be 2, not 3.
        return std::set{stage.Get<Transform>("One").SaveId(), stage.Object("One/Bulb").SaveId(),
                        stage.Object("Two/Bulb").SaveId()};
    };
    EXPECT_EQ(idsIn("scenes/Old.json"), idsIn("scenes/New.json"));
    EXPECT_EQ(idsIn("scenes/Old.json").size(), 3u);
}

TEST(Content, ATemplateThatFailsValidationIsNotCopied) {
    Stage stage;
    stage.File("bad.json",
               R"({"components": [{"type": "Probe", "asset": {"type": "AnimationClip", "curves": [{}]}}]})");
    stage.Add<Probe>().Start();
    // The template is fetched inside the lambda, so the throw counts whether it comes from loading
    // or from copying.
    const auto spawn = [&] { Spawn(stage.Asset<SceneObject>("bad.json")); };
    EXPECT_THAT(spawn, testing::ThrowsMessage<Error>(HasSubstr("bad.json: ")));
    // Inactive objects are included, so that a half-built copy left switched off would be found as
    // well.
    EXPECT_FALSE(FindFirst<Probe>(Inactive::Include));
}

TEST(Content, EventsThatRaiseOneAnotherWithoutEndAreBrokenOff) {
    Stage stage;
    // The event calls its own trigger twice, so the calls could double at each level. A limit on
    // depth alone would not be enough: 30 levels would already mean about a billion calls.
    const std::string again = R"({"target": "#a", "call": "RandomTrigger.InvokeRandomTrigger"})";
    stage.Start(R"([{"id": "a", "components": [{"type": "RandomTrigger", "_triggers": [[)" + again + "," + again +
                "]]}]}]");
    // The second round shows that breaking off leaves the trigger able to run, and to be reported,
    // again.
    for (int time = 0; time < 2; ++time) {
        stage.Run("call RandomTrigger.InvokeRandomTrigger");
        EXPECT_THAT(stage.TakeErrors(), HasSubstr("without end"));
    }
}

TEST(Content, AReferenceIntoAnotherSceneFollowsItsLoads) {
    Stage stage;
    stage.File("scenes/Other.json", R"({"objects": [{"name": "B", "id": "b", "components": [{"type": "Probe"}]}]})");
    stage.Add<Probe>().Start(WithProbe(R"("other": "scenes/Other.json#b")"));
    // The link comes from a spawned copy while the other scene is not loaded, so copying has to
    // keep where an unresolved reference points.
    const Ref<Probe> link = Spawn(stage.Object("A")).Find<Probe>()->other;
    // The first check of the second visit is the one that proves the unload emptied the link; the
    // load after it must connect the same link to the new object.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_FALSE(link);
        Service<Scenes>().Load("Other", LoadMode::Additive);
        stage.Frames(2);
        EXPECT_EQ(link.Get(), &stage.Get<Probe>("B"));
        Service<Scenes>().Unload(*Service<Scenes>().Find("Other"));
        stage.Frames();
    }
}

TEST(Content, EveryFileOfTheBundledStoryLoads) {
    Stage stage(Stage::Bundled);
    stage.Start();
    stage.Frames(5); // the text tables
    auto& content = Service<Content>();
    int count = 0;
    for (const std::string& path : stage.Files().ListTree(stage.GetHost().contentFolder)) {
        // A text table is told by a second dot: its name without the extension still contains one.
        // Such tables are not loaded as objects, so they are left out of the count.
        const bool isTable = path.starts_with("text/") && FileStem(path).find('.') != std::string::npos;
        if (path == "game.json" || path == "currentVersion.json" || isTable)
            continue;
        ++count;
        // Scenes are built, a file holding a list is loaded through the id of its first entry, and
        // the rest, pictures included, load by their bare path.
        const Value* json = path.ends_with(".json") ? &content.ReadJson(path) : nullptr;
        if (json && path.starts_with("scenes/"))
            EXPECT_TRUE(content.BuildScene(path)) << path;
        else if (json && json->IsList())
            EXPECT_TRUE(content.Load<Object>(path + "#" + (*json)[0].At("id").AsText())) << path;
        else
            EXPECT_TRUE(content.Load<Object>(path)) << path;
    }
    // Keeps the test from passing on an empty or wrong folder, where the loop would check nothing.
    EXPECT_GT(count, 100);
    // Successful loads are not enough, since a bad picture, for one, is only logged.
    EXPECT_EQ(stage.TakeErrors(), "");
}

} // namespace
