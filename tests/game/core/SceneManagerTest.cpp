/*
 * Loads scenes behind a cover and checks the order of the events, the active scene and the errors.
 * The fixture's handlers append to one string, so a single comparison shows both which events came
 * and in what order. The last test builds its own small stage to look at the cover before any
 * load.
 */
#include "game/core/SceneManager.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace Quorvel;

namespace {

class SceneLoads : public testing::Test {
protected:
    SceneLoads() {
        // The misspelt key makes Broken.json fail as a scene, though it is valid JSON.
        stage.File("scenes/Next.json", R"({"objects": []})").File("scenes/Broken.json", R"({"objects": [{"nam": 1}]})");
        stage.Start();
        stage.Run("call SaveManager.SetProfile \"ann\"\ncall GameManager.EnterGame");
        SceneManager& scenes = stage.Get<SceneManager>();
        // Printing the cover's colour inside the handler captures how it looks at the moment of
        // unloading, not after the load.
        scenes.SceneUnload.Add(nullptr, [this] { heard += "unload(" + stage.Print("Cover:Image.color") + ") "; });
        scenes.SceneLoaded.Add(nullptr, [this](const std::string& name) { heard += name; });
        scenes.OnNextUnload(nullptr, [this] { heard += "once "; });
    }

    void Load(const std::string& scene) {
        stage.Get<SceneManager>().Load(scene);
        // A load spans many frames, so it is run to its end; the cover must be hidden again even
        // when the load failed.
        stage.Run("until SceneManager.IsLoading false\nexpect Cover:SceneObject.active false");
    }

    Testing::Stage stage{Testing::Stage::Bundled};
    std::string heard;
};

TEST_F(SceneLoads, TheSceneChangesBehindTheWholeCover) {
    Load("Next");
    EXPECT_EQ(heard, "unload(\"#2f3566\") once Next");
    stage.Run("expect SceneManager.PreviousScene \"scenes/Test.json\"");
}

TEST_F(SceneLoads, GoOnWhileGameTimeStandsStill) {
    // A cover that advanced on scaled time would never finish here, and the wait in Load would not
    // be met.
    Engine::Time::SetScale(0); // as behind a pause menu that opened as the load began
    Load("Next");
    EXPECT_EQ(heard, "unload(\"#2f3566\") once Next");
}

TEST_F(SceneLoads, ABrokenSceneChangesNothingAndDropsItsOneShotHandler) {
    Load("Broken");
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("scenes/Broken.json"));
    stage.Run("expect SceneManager.ActiveScene \"scenes/Test.json\"\nexpect GameManager.GetSavedScene \"\"");
    Load("Next");
    // The failed load raised no unload, so nothing was heard from it. The lasting handlers still
    // answer the next load, but "once" is missing because the failure discarded that handler.
    EXPECT_EQ(heard, "unload(\"#2f3566\") Next");
}

TEST_F(SceneLoads, ABrokenCoverDoesNotHoldUpTheLoad) {
    stage.Run("call Occluder._occluder null");
    Load("Next");
    // The missing cover is reported as an error, yet the scene still becomes active.
    EXPECT_THAT(stage.TakeErrors(), testing::HasSubstr("cover"));
    stage.Run("expect SceneManager.ActiveScene \"scenes/Next.json\"");
}

TEST(Cover, AuthoredShownItIsHiddenUntilTheFirstLoad) {
    Testing::Stage stage;
    ASSERT_TRUE(stage.Start(R"([{"name": "Game", "components": [{"type": "Occluder", "_occluder": "#cover"}],
                                 "children": [{"name": "Cover", "id": "cover", "components": [{"type": "Image"}]}]}])"));
    stage.Run("expect Cover:SceneObject.active false");
}

} // namespace
