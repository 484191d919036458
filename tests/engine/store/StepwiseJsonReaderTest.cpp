/*
 * Steps through one small map in an in-memory file: each pass opens and closes a key, then opens
 * and closes its value, and that last call answers true after the final entry.
 */
#include "engine/store/StepwiseJsonReader.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace {

TEST(StepwiseJsonReader, WalksAMapInWrittenOrderAndNamesThePlaceOfAWrongStep) {
    Testing::Stage stage;
    stage.Files().inMemory["/old.json"] = R"({"Scores": {"kind": "Map", "value": {"z": 1, "a": 2}}})";
    Engine::StepwiseJsonReader reader("/old.json");
    EXPECT_FALSE(reader.GotoKey("Other"));
    ASSERT_TRUE(reader.GotoKey("Scores"));
    EXPECT_EQ(reader.ReadTypePrefix(false), "Map");

    std::string walked;
    ASSERT_TRUE(reader.StartReadObjectCustom());
    do {
        ASSERT_TRUE(reader.StartReadDictionnaryKeyCustom());
        walked += reader.Read<std::string>();
        reader.EndReadDictionnaryKeyCustom();
        reader.StartReadDictionnaryValueCustom();
        walked += std::to_string(reader.Read<int>());
    } while (!reader.EndReadDictionnaryValueCustom());
    EXPECT_EQ(walked, "z1a2");
    // The map is already over, so closing a collection here is a step out of turn, and the error
    // must name both file and key.
    EXPECT_THAT([&] { reader.EndReadCollectionCustom(); },
                testing::ThrowsMessage<Engine::Error>(testing::StartsWith("/old.json: Scores: ")));
}

} // namespace
