/*
 * Builds groups of children from scene text and checks where the layouts put them, in what order
 * they are drawn and which one a tap reaches. Positions in the scene text count upwards from the
 * anchor, while the boxes compared here are left, top, width and height, counted downwards from
 * the screen's top left. Each group is shown in a restarted stage, so a case never inherits
 * another's objects, except in the last test, which shows four groups side by side.
 */
#include "game/toolkit/layouts/PyramidSorting.h"
#include "game/toolkit/layouts/ResponsiveGridLayout.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Quorvel;
using testing::ElementsAre;

class LayoutTest : public Testing::InterfaceTest {
protected:
    /// A group of 330 × 200 at the screen's top left, with its pivot at (165, 100) and children C0, C1... of 40 × 20.
    void Group(const std::string& layout, int count, const std::string& childComponents = "") {
        // The extra components are appended inside each child's list, so a caller's text has to
        // begin with a comma.
        std::string children;
        for (int i = 0; i < count; ++i)
            children +=
                fmt::format(R"({}{{"name": "C{}", "components": [{{"type": "RectTransform", "size": [40, 20]}} {}]}})",
                            i ? "," : "", i, childComponents);
        stage.Restart();
        // The layout text is spliced in right after "type": and so starts with the quoted type
        // name, followed by its fields.
        Show(R"({"name": "Group", "position": [165, -100], "components": [
                    {"type": "RectTransform", "anchor": [0, 1], "size": [330, 200]}, {"type": )" +
             layout + R"(}], "children": [)" + children + "]}");
    }
};

TEST_F(LayoutTest, EachLayoutPutsItsLastChildWhereItsNumbersSay) {
    // The centre is at (165, 100). Three children spread over 180 degrees around 90 put the last
    // at 180 degrees, 80 to the left: its middle is (85, 100) and its box starts at (65, 90). A
    // single child sits at 90 degrees, straight above.
    const std::string arc = R"("RadialLayoutGroup", "_radius": 80, "_rotationFactor": 0, )";
    // Five children make a Uniform grid of 3 × 3: (330 - 2 · 15) / 3 = 100 wide and (200 - 2 · 10)
    // / 3 = 60 high, with the fifth in the middle cell at (115, 70). Margins go left, right, top,
    // bottom. A column count of 0 is taken as 1.
    const std::string grid = R"("ResponsiveGridLayout", "_gap": [15, 10], )";
    // In the vertical case two elements of 50 and a gap of 10 take 110 and end at the bottom, so
    // they start at 200 - 110 = 90. Reversed, the last child comes first and lands there.
    const std::string stuffed = R"("StuffedLayout", "_spacing": 10, )";
    // Layout, number of children, and the expected box of the last child, which depends on every
    // row, column and gap before it.
    const std::tuple<std::string, int, std::array<int, 4>> cases[] = {
        {arc + R"("_uniform": true, "_amplitude": 180, "_angle": 90, "childAlignment": "MiddleCenter")",
         3,
         {65, 90, 40, 20}},
        {arc + R"("_uniform": true, "_amplitude": 180, "_angle": 90, "childAlignment": "MiddleCenter")",
         1,
         {145, 10, 40, 20}},
        {arc + R"("_spacing": 45, "_angle": 90, "childAlignment": "UpperLeft")", 3, {245, 90, 40, 20}},
        {arc + R"("_spacing": 45, "_angle": 90, "childAlignment": "LowerRight", "margins": [0, 90, 0, 0])",
         3,
         {145, 20, 40, 20}},
        {arc + R"("_spacing": 45, "childAlignment": "MiddleRight", "_reverseArrangement": true)", 3, {225, 90, 40, 20}},
        {grid + R"("_fitType": "Uniform")", 5, {115, 70, 100, 60}},
        {grid + R"("_fitType": "MatchWidth", "margins": [30, 0, 10, 0])", 5, {135, 110, 90, 90}},
        {grid + R"("_fitType": "MatchHeight", "margins": [0, 15, 0, 0])", 5, {0, 140, 150, 60}},
        {grid + R"("_fitType": "FixedRows", "_rows": 2)", 5, {115, 105, 100, 95}},
        {grid + R"("_fitType": "FixedColumns", "_columns": 0)", 3, {0, 140, 330, 60}},
        {stuffed + R"("_axis": "Horizontal")", 4, {253, 0, 77, 200}},
        {stuffed + R"("childAlignment": "UpperCenter", "margins": [20, 0, 9, 9])", 2, {180, 0, 100, 200}},
        {stuffed + R"("_axis": "Vertical", "_elementMaxSize": 50, "_reverse": true, "childAlignment": "LowerLeft")",
         2,
         {0, 90, 330, 50}},
    };
    for (const auto& [layout, count, box] : cases) {
        Group(layout, count);
        EXPECT_EQ(Box("C" + std::to_string(count - 1)), box) << layout;
    }
}

TEST_F(LayoutTest, AGridRearrangesAsItIsResizedOrElseFitsItsChildren) {
    Group(R"("ResponsiveGridLayout")", 4);
    // Resized about its pivot, the group covers 115 to 215 by 70 to 130. Its 2 × 2 cells are then
    // 50 × 30, and the last starts at the pivot.
    stage.Get<Engine::RectTransform>("Group").SetSizeDelta({100, 60});
    EXPECT_THAT(Box("C3"), ElementsAre(165, 100, 50, 30));

    // When the grid may not resize its children, it resizes itself: 2 · 40 + 10 = 90 by 2 · 20 +
    // 10 = 50, still centred on (165, 100).
    const std::string fitting =
        R"("ResponsiveGridLayout", "_gap": [10, 10], "_controlChildWidth": false, "_controlChildHeight": false)";
    Group(fitting, 4);
    EXPECT_THAT(Box("Group"), ElementsAre(120, 75, 90, 50));
    EXPECT_THAT(Box("C3"), ElementsAre(170, 105, 40, 20));
    // With no children there is nothing to fit, and the group keeps its size.
    Group(fitting, 0);
    EXPECT_THAT(Box("Group"), ElementsAre(0, 0, 330, 200));
}

TEST_F(LayoutTest, CardsFallBehindTheSelectedOne) {
    Group(R"("PyramidSorting")", 5, R"(, {"type": "Canvas"}, {"type": "SortableSelectable", "orderingOffset": 10})");
    const auto orders = [&] {
        std::vector<int> all;
        for (int i = 0; i < 5; ++i)
            all.push_back(stage.Get<Engine::Canvas>("C" + std::to_string(i)).Order());
        return all;
    };
    // The front card gets the offset plus the number of cards, 10 + 5, and the others lose 1 for
    // each step away from it. Before any selection the first card is in front.
    EXPECT_THAT(orders(), ElementsAre(15, 14, 13, 12, 11));
    // Unselecting does not undo the order: the last selected card stays in front.
    stage.Run("call C2:SortableSelectable.Select\ncall C2:SortableSelectable.Unselect");
    EXPECT_THAT(orders(), ElementsAre(13, 14, 15, 14, 13));
}

TEST_F(LayoutTest, TheSelectedCardIsDrawnAndTappedInFrontOfItsNeighbours) {
    // Every card is a button whose click notes the card's picture name, so the probe ends up with
    // the names in the order they were tapped.
    const auto cards = [](int count, const std::string& more = "") {
        // Seven names, as many as the largest group below asks for.
        constexpr const char* pictures[] = {"sun", "frog", "apple", "bee", "boat", "snail", "bird"};
        std::string all;
        for (int i = 0; i < count; ++i)
            all += fmt::format(R"({0}{{"template": "templates/ui/Control.json", "name": "{1}",
                "overrides": {{"RectTransform": {{"size": [110, 130]}}, "Button": {{"onClick": @{1} }}}}, "components": [{2}],
                "children": [{{"name": "Picture", "components": [{{"type": "Image", "sprite": "art/stickers/{1}.svg", "fit": "Contain"}}]}}]}})",
                               i ? "," : "", pictures[i], more);
        return all;
    };
    const auto group = [](const char* name, const char* position, const std::string& layout,
                          const std::string& children) {
        return fmt::format(R"({{"name": "{}", "position": {}, "children": [{}], "components": [
            {{"type": "RectTransform", "size": [600, 320]}}, {{"type": "Image", "sprite": "art/ui/sliced.json#well"}}, {{"type": {}}}]}})",
                           name, position, children, layout);
    };
    Show(group("Arc", "[-320, 180]",
               R"("RadialLayoutGroup", "_uniform": true, "_amplitude": 240, "_angle": 90, "_radius": 100,
                    "_rotationFactor": 0.1, "childAlignment": "MiddleCenter")",
               cards(3)) +
         "," +
         group("Grid", "[320, 180]",
               R"("ResponsiveGridLayout", "_fitType": "MatchWidth", "_gap": [20, 20], "margins": [20, 20, 20, 20])",
               cards(5)) +
         "," +
         group("Stuffed", "[-320, -180]", R"("StuffedLayout", "_spacing": 10, "margins": [20, 20, 0, 0])", cards(7)) +
         "," +
         group("Stack", "[320, -180]",
               R"("StackLayout", "spacing": -30, "childAlignment": "MiddleCenter"}, {"type": "PyramidSorting")",
               cards(5, R"({"type": "Canvas"}, {"type": "SortableSelectable"})")));
    // Cards 110 wide with a spacing of -30 stand 80 apart, so neighbours share a strip of 30. This
    // first tap falls where frog and apple overlap, and frog, nearer the front, takes it.
    stage.Run("tap 920 540\ncall Stack/apple:SortableSelectable.Select\nmove 0 0\nseconds 0.3\nscreenshot layouts.png");
    // The same point now gives apple, which has been brought forward. 80 further on, apple also
    // covers bee, and 80 beyond that bee lies in front of boat.
    stage.Run("tap 920 540\ntap 1000 540\ntap 1080 540");
    EXPECT_EQ(Testing::Probe::Take(), "frog apple apple bee");
}

} // namespace
