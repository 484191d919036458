/*
 * Builds a small stage from JSON and checks that the bag's icons and its button follow what the
 * inventory receives and loses. The inventory is changed by script calls, and the list of shown
 * items is read back after each one.
 */
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {

TEST(BagTest, IconsAndButtonFollowTheInventory) {
    Testing::Stage stage(Testing::Stage::Game);
    stage.File("data/things.json",
               R"([{"type": "Item", "id": "key"}, {"type": "Item", "id": "pear"}, {"type": "Item", "id": "secret"}])");
    stage.File("templates/Icon.json", R"({"name": "Icon", "components": [{"type": "RectTransform"}],
        "children": [{"name": "Back"}, {"name": "Picture", "components": [{"type": "Image"}]}]})");
    // The bag is its own container, so its children are the icons themselves.
    stage.Start(
        R"([{"name": "Button", "id": "button"}, {"name": "Bag", "id": "bag", "components": [{"type": "StorageUI",
        "_itemTemplate": "templates/Icon.json", "_itemsContainer": "#bag", "_buttonBag": "#button",
        "_excludedItems": ["data/things.json#secret"]}]}])");
    // Each row holds an action, an item and the list expected afterwards. Copies are counted but
    // share one icon: two keys show one "key", the first loss leaves it and the second removes it.
    // The excluded secret is never listed and does not bring up the button.
    const std::tuple<std::string, std::string, std::string> steps[] = {{"Receive", "secret", "[]"},
                                                                       {"Receive", "key", R"(["key"])"},
                                                                       {"Receive", "key", R"(["key"])"},
                                                                       {"Receive", "pear", R"(["key","pear"])"},
                                                                       {"Lose", "key", R"(["key","pear"])"},
                                                                       {"Lose", "key", R"(["pear"])"},
                                                                       {"Lose", "pear", "[]"},
                                                                       {"Receive", "pear", R"(["pear"])"}};
    for (const auto& [action, item, shown] : steps) {
        stage.Run(fmt::format("call InventoryManager.{} \"data/things.json#{}\"", action, item));
        EXPECT_EQ(stage.Print("StorageUI._activeItems"), shown);
        EXPECT_EQ(stage.Object("Button").IsActive(), shown != "[]");
    }

    // Disabling empties the list and the key arrives unseen; enabling rebuilds it from the
    // inventory, with the pear held since the last step first.
    stage.Run(R"(call StorageUI.enabled false
        call InventoryManager.Receive "data/things.json#key"
        expect StorageUI._activeItems []
        call StorageUI.enabled true
        expect StorageUI._activeItems ["pear", "key"]
        expect StorageUI.CountItems 2)");
    // Asserted because Child(1) needs two children; it also shows that no old icons were left
    // behind.
    ASSERT_EQ(stage.Object("Bag").ChildCount(), 2u);
    EXPECT_EQ(stage.Object("Bag").Child(1).Name(), "key");
    EXPECT_EQ(stage.TakeErrors(), "");
}

} // namespace
