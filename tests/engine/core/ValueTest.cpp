/*
 * Checks that values survive the way to text and back, and that a curve read from such a value
 * gives the right numbers between and beyond its keys.
 */
#include "engine/core/Curve.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Value, TextKeepsOrderWholeIdsAndReadability) {
    // The keys are out of alphabetical order, and the number is too large for a double to hold
    // exactly.
    const std::string json = R"({"z":-9223372036854775807,"a":[0.1,null,true],"é":"\"\n"})";
    EXPECT_EQ(Value::Parse(Value::Parse(json).Dump(true)).Dump(), json);
    EXPECT_EQ(Value(0.1f).Dump(), "0.1");
    // The byte opens a two-byte UTF-8 character that never ends; the text written must still be
    // readable.
    EXPECT_NO_THROW(Value::Parse(Value("cut \xc3").Dump()));
}

TEST(Curve, RunsStraightOrAlongItsSlopesAndHoldsItsEnds) {
    Testing::Stage stage;
    Reader reader;
    Curve curve;
    // A null slope means a straight line, so 0.5 gives 1. Between 2 and 3 both slopes are 0, and a
    // quarter of the way gives 4 * 0.84375 = 3.375.
    FromValue(Value::Parse("[[0, 0], [2, 4, null, 0], [3, 0, 0]]"), curve, reader);
    for (const auto& [time, value] : {std::pair{-1.f, 0.f}, {0.5f, 1}, {2, 4}, {2.25f, 3.375f}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

} // namespace
