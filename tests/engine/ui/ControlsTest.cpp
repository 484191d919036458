/*
 * Drives buttons, a popup, a slider, a list and a text field with scripted pointer, keyboard and
 * gamepad input. A click or a submit notes a name on the Probe, while Selected tells where
 * keyboard and gamepad stand. Both have to be checked, since the first press after the pointer was
 * in use shows the selection without acting on it. Coordinates in scripts are screen pixels from
 * the top left, but a button's position counts from the middle and upwards.
 */
#include "engine/ui/controls/Selection.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/Unicode.h"
#include "support/InterfaceTest.h"

namespace {

using namespace Engine;
using Testing::Probe;

class ControlsTest : public Testing::InterfaceTest {
protected:
    // Makes a button whose click notes its own name: "@A" after onClick is a shorthand of these
    // tests and not JSON, and Show accepts it. The name is used twice, hence the numbered
    // arguments, and doubled braces stand for single ones.
    static std::string Button(const std::string& name, int x = 0, int y = 0) {
        return fmt::format(R"({{"template": "templates/ui/Button.json", "name": "{0}", "position": [{1}, {2}],
                                "overrides": {{"Button": {{"onClick": @{0} }}}}}})",
                           name, x, y);
    }

    // Gives an empty name when nothing is selected, so a test can compare without looking for
    // null.
    static std::string Selected() {
        const Selectable* current = Service<Selection>().Current();
        return current ? current->Name() : "";
    }
};

TEST_F(ControlsTest, APressThatEndsElsewhereIsNoClickAndAHoveredButtonSwells) {
    Show(Button("A"));
    stage.Run("move A\nseconds 0.3");
    EXPECT_NEAR(stage.Object("A").GetTransform().LocalScale().x, 1.08f, 1e-4);
    // The press starts on A but is released at the corner, so it is no click, and the button must
    // be back at exactly its own size.
    stage.Run("press\nmove 10 10\nrelease\nseconds 0.3");
    EXPECT_EQ(Probe::Take(), "");
    EXPECT_EQ(stage.Object("A").GetTransform().LocalScale().x, 1);
    stage.Run("pointer touch\ntap A");
    EXPECT_EQ(Probe::Take(), "A");
}

// B lies between A and C but cannot be used, so the stick goes from A straight to C. Down leads to
// D, where Enter clicks; up returns to C, which is nearer to D than A is, and the gamepad clicks
// there.
TEST_F(ControlsTest, TheSelectionAppearsMovesSkipsWhatIsUnusableAndGivesWayToThePointer) {
    Show(Button("A", -400, 200) + "," + Button("B", 0, 200) + "," + Button("C", 400, 200) + "," +
         Button("D", 300, -200));
    stage.Get<Selectable>("B").SetInteractable(false);
    Pad("buttonSouth"); // only shows where it is
    EXPECT_TRUE(IsShown("A/Ring"));
    EXPECT_EQ(Probe::Take(), "");

    stage.Run("pad leftStick 1 0\npad leftStick 0 0");
    EXPECT_EQ(Selected(), "C");
    Pad("dpad/down");
    stage.Run("key enter\nkey upArrow");
    Pad("buttonSouth");
    EXPECT_EQ(Probe::Take(), "D C");

    // When the selected button disappears, the selection falls back to A instead of being lost. A
    // tap on an empty place then clears it.
    stage.Object("C").SetActive(false);
    stage.Frames();
    EXPECT_TRUE(IsShown("A/Ring"));
    stage.Run("tap 10 10");
    EXPECT_EQ(Selected(), "");
    EXPECT_FALSE(IsShown("A/Ring"));
}

TEST_F(ControlsTest, APopupKeepsTheSelectionInsideAndHandsItBack) {
    Show(R"({"name": "Page", "components": [{"type": "FocusScope", "onCancel": @page}], "children": [)" +
         Button("A", -550) + "," + Button("B", 550) + R"(]},
         {"template": "templates/ui/Popup.json", "name": "Ask", "overrides": {"PopupUi": {"onNo": @no}}})");
    // The first press brings out the selection on A, the second moves it to B, where it has to be
    // again after the popup.
    Pad("dpad/right");
    Pad("dpad/right");
    stage.Run("call Ask:PopupUi.Show true\nseconds 0.5");
    Pad("dpad/right");
    EXPECT_EQ(Selected(), "No");
    // The innermost scope takes the cancel: first the popup, which notes "no" and closes, and with
    // the next one the page.
    Pad("buttonEast");
    EXPECT_EQ(Selected(), "B");
    stage.Run("key escape");
    EXPECT_EQ(Probe::Take(), "no page");
}

TEST_F(ControlsTest, TheScreenCoverStopsTheGamepadAsItStopsTaps) {
    Show(Button("A"));
    // Selects A before the cover appears, so that the button below would click if the cover did
    // not stop it.
    Pad("dpad/up");
    stage.Object("Cover").SetActive(true);
    Pad("buttonSouth");
    EXPECT_EQ(Probe::Take(), "");
}

TEST_F(ControlsTest, ASliderFollowsADragBeyondItsEndsAndStepsByKey) {
    Show(R"({"template": "templates/ui/Slider.json", "overrides": {"Slider": {"min": 10, "max": 20, "value": 15}}})");
    const auto& slider = stage.Get<Slider>("Canvas/Slider");
    // The pointer leaves the bar far above but holds the handle, so its x alone still sets the
    // value.
    stage.Run("expect Slider/Bar/Track/Fill:Image.fillAmount 0.75\nmove Slider/Bar/Run/Handle\npress\nmove 833 100");
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
    // Far to the left the value stops at 10, and after the release the pointer no longer moves it.
    stage.Run("move 0 0\nrelease\nmove 700 360");
    EXPECT_EQ(slider.Value(), 10);
    // The first key brings out the selection, so three presses make two steps of 1. The held
    // button afterwards repeats until the value reaches its end.
    stage.Run("key rightArrow\nkey rightArrow\nkey rightArrow");
    EXPECT_FLOAT_EQ(slider.Value(), 12);
    stage.Run("pad dpad/right 1\nseconds 3\nexpect Slider/Bar/Track/Fill:Image.fillAmount 1");
}

TEST_F(ControlsTest, AListScrollsByDragWheelAndSelectionWithoutClicking) {
    std::string rows = Button("R0");
    for (int i = 1; i < 10; ++i)
        rows += "," + Button("R" + std::to_string(i));
    Show(R"({"template": "templates/ui/List.json", "overrides": {"content": {"children": [)" + rows + "]}}}");
    const int top = Box("R1")[1];
    // Resting for half a second before the release takes the speed out of the drag, so the list
    // stays 100 higher and does not glide on.
    stage.Run("move 640 400\npress\nmove 640 300\nseconds 0.5\nrelease\nmove 5 5\nseconds 1");
    EXPECT_EQ(Box("R1")[1], top - 100);
    // The tap lies above the visible band, which begins at 60, so a row scrolled up there must not
    // be clicked; nor did the drag over the rows click one.
    stage.Run("tap 640 20\nmove 640 360\nscroll 5\nexpect List:ScrollView.scroll 0");
    EXPECT_EQ(Probe::Take(), "");

    // The first press shows the selection on R0 and each further one goes a row down, so press i
    // stands on row i. The list has to scroll along, to keep the whole row between 60 and 660.
    for (int i = 0; i < 10; ++i) {
        Pad("dpad/down");
        const auto box = Box("R" + std::to_string(i));
        EXPECT_TRUE(Selected() == "R" + std::to_string(i) && box[1] >= 60 && box[1] + box[3] <= 660) << i;
    }
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersAndKeepsItsKeys) {
    Show(
        R"({"template": "templates/ui/TextField.json", "overrides": {"TextField": {"maxLength": 5, "onSubmit": @done}}},)" +
        Button("Below", 0, -250));
    auto& field = stage.Get<TextField>("TextField");
    // Text typed before the tap is ignored, and the key s alone writes nothing. After the
    // backspace "Zoé" is left with the caret behind Z; "œu" fills the five places and the f is
    // refused.
    stage.Run("type no\ntap TextField\ntype Zoéé\nkey backspace\nkey s\nkey leftArrow\nkey leftArrow\ntype œuf");
    EXPECT_EQ(field.Text(), "Zœuoé");
    stage.Run("key end\nkey backspace\nkey home\nkey delete\nkey enter");
    EXPECT_EQ(field.Text(), "œuo");
    EXPECT_EQ(Probe::Take(), "done");

    // The listener changes the text from within its own change, which must neither loop nor move
    // the caret: "A" becomes "x" and b lands behind it. Cutting one byte works since the first
    // letter is ASCII each time. The down arrow leaves the field, so c is lost.
    field.Changed.Add(nullptr, [&] { field.SetText("x" + field.Text().substr(1)); });
    stage.Run("type A\ntype b\nkey downArrow\ntype c");
    EXPECT_EQ(field.Text(), "xbœuo");
    EXPECT_EQ(Selected(), "Below");
}

// A character is what a reader sees as one: a letter and its accents, a flag. The font has no pictures of faces or
// flags, which would show as empty boxes, so those are not taken, nor what draws as nothing. Each "|" starts a new
// line of typing.
TEST_F(ControlsTest, ATextFieldTakesWholeCharactersThatItsFontDraws) {
    Show(R"({"template": "templates/ui/TextField.json", "overrides": {"TextField": {"maxLength": 4}}})");
    auto& field = stage.Get<TextField>("TextField");
    stage.Run("tap TextField");
    const std::pair<const char*, const char*> cases[] = {
        {"abcq\u0303z", "abcq\u0303"},      // the last one counts once, with its tilde
        {"abcle\u0301", "abcl"},            // too many: the e goes with its accent, which stays off the l
        {"abcl|e|\u0301", "abcl"},          // and so does an accent typed after it on its own
        {"ab|e|\u0301", "ab\u00e9"},        // but an e that fits takes it
        {"abc\U0001F1EB\U0001F1F7", "abc"}, // no half of a flag, nor a whole one
        {"ab\U0001F642|\u0301", "ab"},
        {"zo\U0001F642\u00e9", "zo\u00e9"},
        {"\u00c9lo\u00efse", "\u00c9lo\u00ef"},
        // Nothing that draws as nothing, nor an accent on it, which would otherwise go onto the letter before.
        {"\u200bZo\u200de\u202e\ufeff", "Zoe"},
        {"a\u200c\u200e\u200f\u061cb", "ab"},
        {"\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069c\u2060\u00ad\ufff9\U000E0041", "c"},
        {"ab\u200b\u0301", "ab"},
        {"ab\u0007\u0301", "ab"},
        {"ab|\u200d|\u0301", "ab"},
    };
    for (const auto& [typed, kept] : cases) {
        field.SetText("");
        std::string script = "type ";
        // Copying byte by byte is harmless to longer characters, as "|" is ASCII and never part of
        // one. "ab|e" becomes two type commands, so the e arrives apart from the letters before
        // it.
        for (const char letter : std::string_view(typed))
            script += letter == '|' ? std::string("\ntype ") : std::string(1, letter);
        stage.Run(script);
        EXPECT_EQ(field.Text(), kept) << Unicode::Printable(typed);
    }

    // The e carries two marks, yet one step of the caret passes all of it, so the backspace takes
    // the whole q with its tilde. Delete then removes the rest at once.
    field.SetText("q\u0303e\u0301\u0331");
    stage.Run("key leftArrow\nkey backspace");
    EXPECT_EQ(field.Text(), "\u00e9\u0331");
    stage.Run("key delete");
    EXPECT_EQ(field.Text(), "");
}

} // namespace
