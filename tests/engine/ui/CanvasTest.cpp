/*
 * Shows small interfaces on a stage of 1280 by 720 and checks where things lie, which pixels they
 * colour and what a tap reaches. Box gives left, top, width and height in screen pixels, counted
 * from the top left, while positions in the JSON count upwards. Changes made from code need a
 * frame or a drawn pixel before they show. The last tests need no stage and feed strings straight
 * to the Unicode functions that labels and names rest on.
 */
#include "engine/ui/Canvas.h"

#include "engine/locale/Localization.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextShape.h"
#include "engine/ui/text/Unicode.h"
#include "support/InterfaceTest.h"

#include <fmt/core.h>

namespace {

using namespace Engine;
using testing::ElementsAre;
using CanvasTest = Testing::InterfaceTest;

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Black{0, 0, 0, 255};

// Corner hangs from the top right: 1280 - 10 - 100 = 1170 across and 20 down. Half spans half the
// width less 40, so 640 - 40 = 600, centred in its span at 20.
TEST_F(CanvasTest, RectanglesFollowTheirAnchorsThroughResizingCopyingAndReparenting) {
    Show(R"({"name": "Corner", "position": [-10, -20],
             "components": [{"type": "RectTransform", "anchor": [1, 1], "pivot": [1, 1], "size": [100, 50]}]},
            {"name": "Half", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "size": [-40, 0]}]})");
    EXPECT_THAT(Box("Corner"), ElementsAre(1170, 20, 100, 50));
    EXPECT_THAT(Box("Half"), ElementsAre(20, 0, 600, 720));

    stage.Run("size 640 480\nframes 1"); // half the scale, with height to spare
    EXPECT_THAT(Box("Corner"), ElementsAre(585, 10, 50, 25));
    EXPECT_THAT(Box("Half"), ElementsAre(10, 0, 300, 480));

    // Under Half, whose right edge is at 310, the copy's left is 310 - 5 - 50 = 255. A spawned
    // object and a reparented one must both keep their offsets from the new parent, not their
    // place on the screen.
    Spawn(stage.Object("Corner"), &stage.Object("Half")).SetName("Copy");
    EXPECT_THAT(Box("Copy"), ElementsAre(255, 10, 50, 25));
    stage.Object("Corner").SetParent(&stage.Object("Half"));
    stage.Frames();
    EXPECT_EQ(Box("Corner"), Box("Copy"));
}

// The reference is lying down; a screen held upright fits it standing, so that a phone held either way shows the
// interface at one size.
TEST_F(CanvasTest, AnUprightScreenFitsTheReferenceStandingUp) {
    Show(R"({"name": "Button", "components": [{"type": "RectTransform", "size": [100, 100]}]})");
    const std::pair<const char*, std::array<int, 4>> cases[] = {
        {"1280 720", {590, 310, 100, 100}},   {"720 1280", {310, 590, 100, 100}}, {"360 640", {155, 295, 50, 50}},
        {"2560 1080", {1205, 465, 150, 150}}, {"1024 768", {472, 344, 80, 80}},   {"768 1024", {344, 472, 80, 80}}};
    for (const auto& [size, box] : cases) {
        stage.Run(fmt::format("size {}\nframes 1", size));
        EXPECT_EQ(Box("Button"), box) << size;
    }
}

// A panel too wide for an upright screen shrinks until it fits, with what sticks out of its frame; a button pinned to
// a corner stays there at its size, as does a popup inside it; and a control with somewhere else to be when upright
// goes there and back.
TEST_F(CanvasTest, APanelShrinksToFitAndMovesWhatHasAnUprightPlace) {
    Show(R"({"name": "View", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                {"type": "ScaleToFit", "fits": "#frame"}],
             "children": [
               {"name": "Frame", "id": "frame", "components": [{"type": "RectTransform", "size": [800, 400]}],
                "children": [{"name": "Arrow", "position": [500, 0], "components": [
                  {"type": "RectTransform", "size": [100, 100]}, {"type": "UprightPlacement", "position": [0, -300]}]}]},
               {"name": "Corner", "components": [{"type": "RectTransform", "anchor": [1, 1], "pivot": [1, 1],
                  "size": [50, 50]}]},
               {"name": "Inner", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                  {"type": "ScaleToFit", "fits": "#small"}],
                "children": [{"name": "Small", "id": "small", "components": [
                  {"type": "RectTransform", "size": [400, 200]}]}]}]})");
    // Two turns, so that going upright and back must restore each place exactly, without drift.
    for (int turn = 0; turn < 2; ++turn) {
        stage.Run("size 1280 720\nframes 2");
        EXPECT_EQ(stage.Print("ScaleToFit.scale"), "1");
        EXPECT_THAT(Box("Frame"), ElementsAre(240, 160, 800, 400));
        // The arrow's centre is 500 right of the middle, at 1140, so it ends at 1190 and the panel
        // still fits at full size.
        EXPECT_THAT(Box("Arrow"), ElementsAre(1090, 310, 100, 100));
        EXPECT_THAT(Box("Corner"), ElementsAre(1230, 0, 50, 50));
        EXPECT_THAT(Box("Small"), ElementsAre(440, 260, 400, 200));

        stage.Run("size 720 1280\nframes 2"); // 672 to spare across, for an arrow 350 below the frame's middle
        // The frame shrinks by 672 / 800 = 0.84, which leaves 24 on either side and makes it 336
        // high. The arrow takes its upright place: its centre is 300 * 0.84 = 252 below the
        // middle, at 892, so its top is 892 - 42 = 850.
        EXPECT_THAT(Box("Frame"), ElementsAre(24, 472, 672, 336));
        EXPECT_THAT(Box("Arrow"), ElementsAre(318, 850, 84, 84));
        EXPECT_THAT(Box("Corner"), ElementsAre(670, 0, 50, 50));
        EXPECT_THAT(Box("Small"), ElementsAre(160, 540, 400, 200)); // a popup over the panel has room to be whole
    }
}

// Front spans 440 to 840 and cuts off Red, which would reach from 240 to 1040; at 900 both the
// pixel and the tap belong to Green. Front is listed first but has order 1, so it lies on top.
TEST_F(CanvasTest, OrdersGroupsClipsAndFillsDecideWhatIsSeenAndHit) {
    Show(
        R"({"name": "Front", "components": [{"type": "RectTransform", "size": [400, 400]}, {"type": "Canvas", "order": 1},
                {"type": "CanvasGroup"}, {"type": "ClipArea"}],
             "children": [{"name": "Red", "components": [{"type": "RectTransform", "size": [800, 200]},
                {"type": "Image", "color": "#ff0000"}, {"type": "Button", "onClick": @red}]}]},
            {"name": "Green", "components": [{"type": "Image", "color": "#00ff00"}, {"type": "Button", "onClick": @green}]})");
    EXPECT_EQ(stage.Pixel(640, 360), Red);
    EXPECT_EQ(stage.Pixel(900, 360), Green);
    stage.Run("tap 640 360\ntap 900 360");
    EXPECT_EQ(Testing::Probe::Take(), "red green");

    // The fill is measured on Red's whole width and not on the part left by the clip: 240 + 0.6 *
    // 800 = 720, between the two pixels.
    stage.Get<Image>("Red").fillAmount = 0.6f;
    EXPECT_EQ(stage.Pixel(715, 360), Red);
    EXPECT_EQ(stage.Pixel(725, 360), Green);

    auto& group = stage.Get<CanvasGroup>("Front");
    group.alpha = 0.5f;
    EXPECT_NEAR(stage.Pixel(640, 360).r, 128, 2);
    // A group that is not interactable still catches the tap, so Green hears nothing. The tap goes
    // through to it once the group no longer blocks the pointer.
    group.interactable = false;
    stage.Run("tap 640 360");
    EXPECT_EQ(Testing::Probe::Take(), "");
    group.blocksPointer = false;
    stage.Run("tap 640 360");
    EXPECT_EQ(Testing::Probe::Take(), "green");
}

// A hundred canvas units are one world unit here, so with the camera at 5 the mark is at 5 + 200 /
// 100 = 7, and on the screen it stays at 840.
TEST_F(CanvasTest, ACameraCanvasTravelsWithItsCameraAndAWorldCanvasStays) {
    Show(R"({"name": "Mark", "position": [200, 0], "components": [{"type": "RectTransform", "size": [40, 40]},
                {"type": "Image", "color": "#ff0000"}, {"type": "Button", "onClick": @hit}]})");
    auto& canvas = stage.Get<Canvas>("Canvas");
    canvas.mode = CanvasMode::Camera;
    canvas.camera = stage.Get<Camera>();
    stage.Run("call Camera:Transform.position [5, 0]\nframes 1\ntap 840 360");
    EXPECT_NEAR(stage.Object("Mark").GetTransform().Position().x, 7, 1e-4);
    EXPECT_EQ(stage.Pixel(840, 360), Red);

    // The canvas now stays where it was, with the mark at 7. Seen from a camera at 6 that is 640 +
    // 100 = 740, so of these two taps just the first hits; the other hit came before.
    canvas.mode = CanvasMode::World;
    stage.Run("call Camera:Transform.position [6, 0]\nframes 1\ntap 740 360\ntap 840 360");
    EXPECT_EQ(stage.Pixel(840, 360), Black);
    EXPECT_EQ(stage.Pixel(740, 360), Red);
    EXPECT_EQ(Testing::Probe::Take(), "hit hit");
}

// The image fills the screen, but its borders of 24 keep their size, so the picture's change from
// red to green at 20 is also 20 from the screen's edge. Stretched as a whole, the picture would
// still be red at 23, as 23 * 60 / 1280 is about 1.
TEST_F(CanvasTest, ANineSlicedPictureKeepsItsCorners) {
    stage.File("frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60">
        <rect width="60" height="60" fill="#ff0000"/><rect x="20" y="20" width="20" height="20" fill="#00ff00"/></svg>)");
    Show(R"({"name": "Frame", "components": [
        {"type": "Image", "sprite": {"type": "Sprite", "texture": "frame.svg", "border": [24, 24, 24, 24]}}]})");
    EXPECT_EQ(stage.Pixel(17, 360), Red);
    EXPECT_EQ(stage.Pixel(23, 360), Green);
    EXPECT_EQ(stage.Pixel(640, 702), Red);
    EXPECT_EQ(stage.Pixel(640, 696), Green);
}

// The margins add 40 across and 20 down, 5 of them above the text. A line at this font size is 50
// high: one line gives 50 + 20 = 70 and three give 150 + 20 = 170. The width stays within 300 +
// 40.
TEST_F(CanvasTest, ARectangleGrowsWithItsTextAndWrapsIt) {
    Show(R"({"name": "Bubble", "components": [{"type": "RectTransform"}, {"type": "SizeToContent"},
                {"type": "StackLayout", "margins": [10, 30, 5, 15], "sizeChildren": true}],
             "children": [{"name": "Text", "components": [{"type": "RectTransform"},
                {"type": "Label", "text": "Oui", "fontSize": 40, "maxWidth": 300}]}]})");
    auto& label = stage.Get<Label>("Text");
    auto& bubble = stage.Get<RectTransform>("Bubble");
    EXPECT_EQ(bubble.Size(), label.GetRect().Size() + Vec2(40, 20));
    EXPECT_EQ(bubble.Size().y, 70);
    EXPECT_LT(bubble.Size().x, 140);

    label.SetText("Où est passée la clé de l’atelier, déjà ?");
    // Lays the bubble out at once, so the new size can be read without a frame in between.
    Layout::Rebuild(bubble);
    EXPECT_EQ(label.LineCount(), 3u);
    EXPECT_EQ(bubble.Size().y, 170);
    EXPECT_LE(bubble.Size().x, 340);
    EXPECT_EQ(Box("Text")[1], Box("Bubble")[1] + 5);
}

// A, the spacing and B take 100 + 20 + 160 = 280, which leaves 1000 across and 600 down, shared
// out in steps of 500 and 300. For i = 5 B is at 120 + 2 * 500 = 1120 and 1 * 300. The hidden
// child takes neither room nor spacing, and B's pivot in its corner must not shift it.
TEST_F(CanvasTest, AStackTakesEachOfTheNineAlignments) {
    Show(R"({"name": "Row", "components": [{"type": "StackLayout", "spacing": 20}], "children": [
        {"name": "A", "components": [{"type": "RectTransform", "size": [100, 120]}]},
        {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "size": [500, 500]}]},
        {"name": "B", "components": [{"type": "RectTransform", "size": [160, 120], "pivot": [0, 0]}]}]})");
    for (int i = 0; i < 9; ++i) {
        // The cast relies on the alignments being numbered row by row, left to right and from the
        // top down.
        stage.Get<StackLayout>("Row").SetChildAlignment(static_cast<Alignment>(i));
        stage.Frames();
        EXPECT_THAT(Box("B"), ElementsAre(120 + i % 3 * 500, i / 3 * 300, 160, 120)) << i;
    }
}

TEST_F(CanvasTest, ALabelIsDrawnWhereItIsAlignedAndFollowsTheLanguage) {
    Show(R"({"name": "Text", "components": [{"type": "LocalizedLabel", "string": "pause.resume"},
        {"type": "Label", "color": "#ff0000", "fontSize": 200, "alignment": "LowerLeft"}]})");
    stage.Run("expect Text:Label.text \"Play\"");
    EXPECT_EQ(stage.Pixel(30, 600), Red); // the stem of the P
    EXPECT_EQ(stage.Pixel(30, 680), Black);
    // Neither byte is valid UTF-8 where it stands; there is no result to compare, as drawing the
    // text just has to succeed.
    stage.Get<Label>("Text").SetText("\xff broken \xc3");
    stage.Pixel(0, 0);

    auto& languages = Service<Localization>();
    // Choosing a language writes the label again, even over text that was set by hand.
    languages.Select(languages.FindLocale("fr"));
    stage.Run("expect Text:Label.text \"Jouer\"");
}

TEST_F(CanvasTest, TextIsDrawnWholeAgainOnceItsGlyphsLeftTheDisplay) {
    Show(R"({"name": "Text", "components": [{"type": "Label", "text": "Play", "color": "#ff0000", "fontSize": 200,
        "alignment": "LowerLeft"}]})");
    auto& label = stage.Get<Label>("Text");
    EXPECT_EQ(stage.Pixel(30, 600), Red);
    // Undrawn through a whole round, the page of glyphs leaves the display; then it must come back entire.
    label.SetText("");
    // The first drop comes right after a frame that drew the glyphs; the second follows a frame
    // without them, so it takes two rounds for the page to go unused.
    for (int round = 0; round < 2; ++round) {
        Service<Rendering>().DropUnusedTextures();
        EXPECT_EQ(stage.Pixel(30, 600), Black);
    }
    label.SetText("Play");
    EXPECT_EQ(stage.Pixel(30, 600), Red);
    EXPECT_EQ(stage.Pixel(30, 680), Black);
}

// Such as a face, typed into a name before names kept to what the font draws.
TEST_F(CanvasTest, ACharacterThatTheFontLacksIsNeitherDrawnNorGivenRoom) {
    // The escapes stand in an ordinary literal between two raw ones, since a raw string would keep
    // them as backslashes and letters.
    Show(R"({"name": "Text", "components": [{"type": "Label", "text": ")"
         "\U0001F642\U0001F1EB\U0001F1F7"
         R"(", "color": "#ff0000", "fontSize": 200, "alignment": "LowerLeft"}]})");
    Font& font = Service<Font>();
    EXPECT_FALSE(font.Find(U'\U0001F642', 64, 0).page);
    EXPECT_FALSE(font.Find(U'\U0001F1EB', 64, 0.1f).page);
    // A combining tilde alone has a page, so marks are not mistaken for characters that the font
    // lacks.
    EXPECT_TRUE(font.Find(U'\u0303', 64, 0).page);
    TextShape with, without;
    // The face, the joiner and the flag add nothing to the width, so "z", "o" and "é" stand as
    // close as without them.
    with.Arrange("z\U0001F642o\u200d\U0001F1EB\U0001F1F7\u00e9", *font.GetTypeface(), 100);
    without.Arrange("zo\u00e9", *font.GetTypeface(), 100);
    EXPECT_EQ(with.Width(), without.Width());
    const Picture screen = stage.GetDriver().Screenshot();
    // The label holds nothing but missing characters, so one red pixel would mean that a box was
    // drawn in their place.
    EXPECT_EQ(std::ranges::count_if(screen.pixels, [](Color32 pixel) { return pixel.r > 0; }), 0);
}

TEST(UnicodeTest, CaseAndBlanksGoBeyondAscii) {
    EXPECT_EQ(Unicode::ToLower("ZOÉ Œuf"), "zoé œuf");
    EXPECT_EQ(Unicode::Compose("Zoe\u0301"), "Zoé");
    EXPECT_TRUE(Unicode::IsBlank(" \t\u00a0"));
    EXPECT_FALSE(Unicode::IsBlank(" é"));
}

// The expected numbers are byte offsets, closed by the length of the text, so there is one more
// than there are graphemes and an empty text gives {0}. Each half of a flag takes 4 bytes, hence 8
// and 16; two joined faces take 4 + 3 + 4 = 11. A broken byte still carries the accent after it.
TEST(UnicodeTest, GraphemesAreWhatAReaderCountsAsOne) {
    const std::pair<const char*, std::vector<std::size_t>> cases[] = {
        {"", {0}},
        {"zo\u00e9", {0, 1, 2, 4}},
        {"q\u0303a", {0, 3, 4}},                                  // a letter and its mark
        {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", {0, 8, 16}}, // two flags
        {"\U0001F469\u200d\U0001F467!", {0, 11, 12}},             // joined faces
        {"a\r\nb", {0, 1, 3, 4}},
        {"\xff\u0301", {0, 3}}};
    for (const auto& [text, starts] : cases) {
        EXPECT_EQ(Unicode::Graphemes(text), starts) << Unicode::Printable(text);
        EXPECT_EQ(Unicode::GraphemeCount(text), starts.size() - 1);
    }
}

// Invisible means that nothing in the text shows, not that it is blank in the ASCII sense: U+3164
// counts as a letter in Unicode but draws empty. One visible character is enough to pass, and so
// is an accent alone or a broken byte.
TEST(UnicodeTest, OnlyWhatShowsMakesANameAndTheLogSeesWhatDoesNot) {
    for (const char* nothing : {"", " \t\n", "\x7f", "\u0085", "\u200b", "\u00a0\u2060\ufeff\u00ad", "\u3164"})
        EXPECT_TRUE(Unicode::IsInvisible(nothing)) << Unicode::Printable(nothing);
    for (const char* shown : {"a", "\u200bzo", "\u0301", "\xff"})
        EXPECT_FALSE(Unicode::IsInvisible(shown)) << Unicode::Printable(shown);

    const std::pair<const char*, const char*> printed[] = {{"zoé ½", "zoé ½"},
                                                           {"a\nb\r", "a\\u000Ab\\u000D"},
                                                           {"\x7f\u0085", "\\u007F\\u0085"},
                                                           {"\u2028\u2029\u202e\u200b", "\\u2028\\u2029\\u202E\\u200B"},
                                                           {"L\xe9on\xed\xa0\x80", "L\\xE9on\\xED\\xA0\\x80"}};
    for (const auto& [text, line] : printed)
        EXPECT_EQ(Unicode::Printable(text), line);
}

// Of one character, what draws as nothing goes, but for a joiner between two parts that show.
TEST(UnicodeTest, ACharacterShowsWithoutWhatDrawsAsNothing) {
    // The variation selector U+FE0F stays when a joined part follows and goes when it is last.
    // Letter and accent are kept apart as given, as this does not compose them.
    const std::pair<const char*, const char*> cases[] = {
        {"o\u200d", "o"},
        {"\u200b", ""},
        {"\U0001F469\u200d\U0001F467", "\U0001F469\u200d\U0001F467"}, // joined faces
        {"\U0001F469\u200d", "\U0001F469"},                           // a joiner that joins nothing
        {"\u2764\ufe0f\u200d\U0001F525", "\u2764\ufe0f\u200d\U0001F525"},
        {"\u2764\ufe0f", "\u2764"},
        {"e\u0301", "e\u0301"}};
    for (const auto& [character, shown] : cases)
        EXPECT_EQ(Unicode::Shown(character), shown) << Unicode::Printable(character);
}

} // namespace
