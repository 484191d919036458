/*
 * Changes settings through the options menu, then checks that they survive a relaunch and that the
 * pause menu shows the same values. The fixture changes volume, language and both switches before
 * each test, so a test starts with the menu open and edits unsaved.
 */
#include "support/MenusTest.h"

namespace {

using namespace Quorvel;

class OptionsTest : public Testing::MenusTest {
protected:
    void SetUp() override {
        Launch();
        AddProfile("ada", 0, [](Profile& p) { p.Options.Lang.SetLocale("en"); });
        Enter("ada");
        Tap({"Home/View/Settings", "Music/Bar", "LanguageTab", "Languages/French", "Bubbles/Switch",
             "Autoplay/Switch"});
    }

    // Must be called with the options menu open, since leaving it is what saves. The relaunch
    // makes the values come from the file, and one flag serves both switches because SetUp flips
    // both.
    void ExpectSaved(float music, const char* language, bool switches) {
        Tap({"MenuOptions/View/Frame/Back"});
        Launch();
        const Options saved = Saver().SetProfile("ada")->Options;
        float level = 0;
        saved.Sound.GetVolume("MusicVolume", level);
        EXPECT_NEAR(level, music, 0.01);
        EXPECT_EQ(saved.Lang.LocaleCode(), language);
        EXPECT_EQ(saved.Lang.AutoPlay(), switches);
        EXPECT_EQ(saved.Lang.UseSubtitle(), switches);
    }
};

TEST_F(OptionsTest, LeavingWritesTheFileAndThePauseMenuShowsTheSame) {
    ExpectSaved(0.5f, "fr", false);
    Enter("ada");
    Tap({"Beat/Play"});
    Arrive("Garden");
    Tap({"PauseButton", "Frame/Settings"});
    EXPECT_NEAR(std::stof(stage.Print("Music:Slider.value")), 0.5, 0.01);
    Tap({"LanguageTab"});
    EXPECT_TRUE(IsShown("French/Light") && !IsShown("English/Light"));
    stage.Run(
        "expect Bubbles/Switch:SpriteToggler.IsActive false\nexpect Autoplay/Switch:SpriteToggler.IsActive false");
}

TEST_F(OptionsTest, UndoingRelightsTheLanguageAndSavesWhatTheControlsShow) {
    Tap({"Undo"});
    EXPECT_TRUE(IsShown("English/Light") && !IsShown("French/Light"));
    stage.Run("expect Bubbles/Switch:SpriteToggler.IsActive true\nexpect French:Button.interactable true");
    // Undo returns to the values from before SetUp's taps: full volume, English, both switches on.
    ExpectSaved(1, "en", true);
}

} // namespace
