/*
 * Follows objects from loading to destruction and checks the order of the calls their components
 * receive, how copies and scene loads treat references, and how transforms combine. Probes with
 * notesLife set write each call to a shared log, which Probe::Take returns for comparison as one
 * line. Changes often show only after the stage has run a frame, so the tests step frames between
 * acting and checking.
 */
#include "support/Probe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Engine;
using Testing::Probe;
using Testing::Stage;

namespace {

// The references form a chain, A to B to C. B is a disabled component on an active child, and C an
// enabled one on an inactive object, so each waits for a different reason.
constexpr const char* Family = R"([
  {"name": "A", "id": "a", "components": [{"type": "Probe", "notesLife": true, "other": "#b"}], "children": [
    {"name": "B", "id": "b", "components": [{"type": "Probe", "notesLife": true, "enabled": false, "other": "#c",
      "onFire": [{"target": "#a", "call": "Probe.Add"}]}]}]},
  {"name": "C", "id": "c", "active": false, "components": [{"type": "Probe", "notesLife": true}]}])";

TEST(Life, CallsComeInOrderAndAnInactiveObjectWaits) {
    Stage stage;
    ASSERT_TRUE(stage.Add<Probe>().Start(Family));
    // Validation reaches all three, creation only those on active objects, and enabling only A.
    // The start call waits for the next frame.
    EXPECT_EQ(Probe::Take(), "A.validate B.validate C.validate A.create B.create A.enable");
    stage.Frames();
    EXPECT_EQ(Probe::Take(), "A.start");

    stage.Object("C").SetActive(true);
    stage.Get<Probe>("B").SetEnabled(true);
    // B was created with the scene and only needs enabling, while C still has its creation to
    // come.
    EXPECT_EQ(Probe::Take(), "C.create C.enable B.enable");

    const Ref<Probe> b = stage.Get<Probe>("B");
    Destroy(stage.Object("A"));
    // Destroy takes effect in the next frame. Until then the reference holds, and B even gets its
    // pending start before it goes.
    EXPECT_TRUE(b);
    stage.Frames();
    EXPECT_EQ(Probe::Take(), "C.start B.start A.disable B.disable A.destroy B.destroy");
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Note("late"), Error);
}

TEST(Life, ACopyPointsAtItsOwnPartsAndKeepsOuterReferences) {
    Stage stage;
    stage.Add<Probe>().Start(Family);
    SceneObject& copy = Spawn(stage.Object("A"), Vec3(1, 2, 0));
    Probe& inner = *copy.Child(0).Find<Probe>();

    EXPECT_EQ(copy.Find<Probe>()->other.Get(), &inner);
    EXPECT_EQ(inner.other.Get(), &stage.Get<Probe>("C"));
    EXPECT_FALSE(inner.IsEnabled());
    EXPECT_EQ(inner.GetTransform().Position(), Vec3(1, 2, 0));
    // The event was copied with its target moved to the copied A, so 5 lands there and the
    // original stays at 0.
    inner.onFire.Raise(5);
    EXPECT_EQ(copy.Find<Probe>()->number, 5);
    EXPECT_EQ(stage.Get<Probe>("A").number, 0);
}

TEST(Life, ASingleLoadEndsTheOldSceneFirstAndSparesWhatIsKept) {
    Stage stage;
    stage.File("scenes/Next.json",
               R"({"objects": [{"name": "N", "components": [{"type": "Probe", "notesLife": true}]}]})");
    stage.Add<Probe>().Start(Family);
    auto& scenes = Service<Scenes>();
    scenes.KeepAcrossLoads(stage.Object("C"));
    stage.Frames();
    Probe::Take();

    scenes.Load("Missing", LoadMode::Single);
    stage.Frames(3);
    // A scene that cannot be loaded leaves the old one running.
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("scenes/Missing.json"));
    EXPECT_EQ(scenes.Active().Name(), "Test");

    scenes.Load("Next", LoadMode::Single);
    stage.Frames(2);
    // The new scene is validated before the old one is torn down. B gets no disable, as it was
    // never enabled, and the kept C gets no call.
    EXPECT_EQ(Probe::Take(), "N.validate A.disable A.destroy B.destroy N.create N.enable N.start");
    EXPECT_EQ(FindAll<Probe>(Inactive::Include).back()->Name(), "C");

    scenes.Load("Test", LoadMode::Additive);
    stage.Frames(2);
    EXPECT_EQ(scenes.Active().Path(), "scenes/Next.json");
    scenes.Unload(*scenes.Find("Test"));
    stage.Frames();
    // Only N counts: the kept C is inactive, and what the additive load brought went with its
    // scene.
    EXPECT_EQ(FindAll<Probe>().size(), 1u);
}

TEST(Life, TransformsComposeThroughTheHierarchy) {
    Stage stage;
    stage.Start(R"([{"name": "Arm", "position": [1, 0], "rotation": 90, "scale": 2,
                     "children": [{"name": "Hand", "position": [1, 0]}]}])");
    Transform& hand = stage.Object("Hand").GetTransform();
    // Hand's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by Arm's (1,
    // 0), which gives (1, 2).
    EXPECT_NEAR(glm::distance(hand.Position(), Vec3(1, 2, 0)), 0, 1e-5);
    EXPECT_NEAR(hand.EulerAngles().z, 90, 1e-3);

    stage.Object("Arm").GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_NEAR(hand.LocalToWorld()[3].x, 5, 1e-5);
    hand.SetPosition({3, 0, 0});
    // The way back: (3, 0) less Arm's (5, 0) is (-2, 0), turned back (0, 2), halved (0, 1).
    EXPECT_NEAR(glm::distance(hand.LocalPosition(), Vec3(0, 1, 0)), 0, 1e-5);
    hand.Owner().SetParent(nullptr, true);
    EXPECT_NEAR(glm::distance(hand.Position(), Vec3(3, 0, 0)), 0, 1e-5);
    EXPECT_EQ(hand.LocalScale(), Vec3(2, 2, 1));
}

} // namespace
