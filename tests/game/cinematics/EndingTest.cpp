/*
 * Plays the ending for a saved profile, with its film and with an empty file in its place, and
 * checks that both ways reach the menus and leave the game finished on disk.
 */
#include "game/saves/SaveManager.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

using Testing::Stage;

TEST(Ending, ItFinishesTheGameOnDiskAndLeadsToTheMenusEvenWithoutItsFilm) {
    for (const bool filmIsBroken : {false, true}) {
        Stage stage(Stage::Bundled);
        stage.File("scenes/Menus.json", R"({"objects": [{"name": "BackAtTheMenus"}]})");
        if (filmIsBroken)
            stage.File("video/ending.ogv", "");
        stage.Start();
        stage.Run(R"(call SaveManager.SetProfile "ann"
                     call GameManager.LoadProfile
                     call GameManager.EnterGame
                     call SceneManager.Load "scenes/Ending.json"
                     until BackAtTheMenus:SceneObject.active true
                     expect GameManager.IsInPlay false
                     expect GameManager.GetSavedScene "")");
        EXPECT_EQ(stage.TakeErrors().empty(), !filmIsBroken);

        // The restart makes FinishedGame come from the save, not from memory.
        stage.Restart();
        stage.Start();
        EXPECT_TRUE(stage.Get<Quorvel::SaveManager>().SetProfile("ann")->FinishedGame);
    }
}

} // namespace
