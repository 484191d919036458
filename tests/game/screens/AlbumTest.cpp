/*
 * Drives the sticker album with simulated taps and pad presses and checks when the gauge's rewards
 * fall due, are announced and are saved. A test creates profiles with a given sticker count,
 * enters one, opens the album and reads the visible marks and the profile's flags. In a finished
 * game the bonus falls due at 40 stickers and the platinum at 51, and the bonus is recorded only
 * after its notice is tapped.
 */
#include "game/screens/album/StickerSlots.h"
#include "support/MenusTest.h"

namespace {

using namespace Quorvel;

void Finish(Profile& profile) {
    profile.FinishedGame = true;
}

class AlbumTest : public Testing::MenusTest {
protected:
    /// From the home screen or the album itself, until the gauge has come to rest.
    void Open() {
        // An album that is already open is closed first, so the gauge takes in stickers obtained
        // since the last opening.
        if (IsShown("Album/View"))
            Tap({"Album/View/Back"});
        Tap({"Home/View/Album"});
        stage.Run("until StickerGaugeBehaviour._busy false");
    }

    /// The marks that show.
    std::string Marks() {
        // Gift and crown carry a trailing space and notice does not, so a result without a notice
        // ends in a space, as in "gift crown ".
        return std::string(IsShown("Gauge/Gift") ? "gift " : "") + (IsShown("Gauge/Crown") ? "crown " : "") +
               (IsShown("Gauge/Notice") ? "notice" : "");
    }

    int Owned() {
        int count = 0;
        // A slot counts when its image is fully opaque. Only slots below Pages are visited, so 45
        // stickers can give 20 here while 2 give 2.
        stage.Object("Pages").ForEachBelow<StickerUI>(
            [&](StickerUI& slot) { count += slot.Owner().FindBelow<Engine::Image>()->color.a == 1; });
        return count;
    }
};

TEST_F(AlbumTest, TheBonusComesAtFortyAndThePlatinumAtFiftyOneOnceEach) {
    AddProfile("ada", 39, Finish);
    Enter("ada");
    Open();
    EXPECT_EQ(Marks(), "gift crown ");
    EXPECT_NEAR(std::stof(stage.Print("Gauge:UIGauge.Value")), 39 / 51., 0.001);

    Obtain(40);
    Open();
    EXPECT_FALSE(Saver().RequireProfile().ObtainedBonus);
    Launch(); // the notification waits, even through a crash
    Enter("ada");
    Tap({"Home/View/Album"});
    // An expect rather than an until: a notice left from before the restart is there at once, with
    // no new entrance to wait for.
    stage.Run("expect StickerGaugeBehaviour._busy false");
    Tap({"Reveal", "Bonus/View/Frame/Close"});
    EXPECT_TRUE(Saver().RequireProfile().ObtainedBonus);
    // One short of 51: the gift mark has gone with the bonus, and the crown still stands.
    Obtain(50);
    Open();
    EXPECT_EQ(Marks(), "crown ");

    Obtain(51);
    Open();
    EXPECT_EQ(Marks(), "notice");
    Tap({"Reveal"});
    // The platinum view opens between 3 and 4.5 seconds after the tap, so it is still hidden here.
    stage.Seconds(3);
    EXPECT_FALSE(IsShown("Platinum/View"));
    stage.Seconds(1.5f);
    Tap({"Platinum/View/Frame/Close", "Album/View/Back"});
    EXPECT_EQ(Screen(), R"("Home")");

    Launch();
    Enter("ada");
    Open();
    EXPECT_TRUE(Saver().RequireProfile().ObtainedPlatinium);
    EXPECT_EQ(Marks(), "");
}

TEST_F(AlbumTest, ARewardThatFallsDueWhileTheAlbumIsClosedWaitsForItToOpen) {
    AddProfile("ada", 40, Finish);
    Enter("ada");
    Tap({"Home/View/Album"});
    stage.Run("expect StickerGaugeBehaviour._busy true");
    Tap({"Album/View/Back"}); // while the bonus mark makes its entrance
    stage.Seconds(5);
    stage.Run("expect StickerGaugeBehaviour._busy false\nexpect StickerGaugeBehaviour._notificationVisible false");
    Open();
    stage.Run("expect StickerGaugeBehaviour._notificationVisible true");
    EXPECT_EQ(Marks(), "gift crown notice");
}

TEST_F(AlbumTest, AGaugeThatOnlyShowsAnnouncesNothing) {
    AddProfile("ada", 51, Finish);
    Enter("ada");
    stage.Run("call StickerGaugeBehaviour._onlyVisualUpdate true");
    Open();
    EXPECT_EQ(Marks(), "gift crown ");
    // Called directly because no notice is there to tap; nothing may be pending even with 51
    // stickers.
    stage.Run("call StickerGaugeBehaviour.RevealReward");
    EXPECT_FALSE(Saver().RequireProfile().ObtainedBonus);
}

TEST_F(AlbumTest, AnUnfinishedGameEarnsNothing) {
    AddProfile("ada", 51);
    Enter("ada");
    Open();
    EXPECT_EQ(Marks(), "crown ");
}

TEST_F(AlbumTest, OneChildsStickersFlagsAndPendingRewardNeverPassToAnother) {
    AddProfile("bob", 2, Finish);
    AddProfile("zoe", 45, Finish);
    Enter("zoe");
    Open();
    EXPECT_EQ(Owned(), 20);
    EXPECT_TRUE(IsShown("Gauge/Notice"));

    Tap({"Album/View/Back"});
    Enter("bob");
    // Checked before Bob opens the album, so Zoe's marker must already be gone once the profile
    // changes.
    stage.Run("expect StickerGaugeBehaviour._40markerVisible false");
    Open();
    EXPECT_EQ(Owned(), 2);
    EXPECT_EQ(Marks(), "gift crown ");
    stage.Run("call StickerGaugeBehaviour.RevealReward");
    EXPECT_FALSE(Saver().RequireProfile().ObtainedBonus);

    Tap({"Album/View/Back"});
    Enter("zoe");
    Tap({"Home/View/Album", "Reveal"});
    EXPECT_TRUE(Saver().RequireProfile().ObtainedBonus);
}

} // namespace

namespace {

using namespace Quorvel;

class AlbumByGamepadTest : public AlbumTest {};

// A gift that waits is what the south button opens, whether it has just been announced or was left from before.
TEST_F(AlbumByGamepadTest, AWaitingGiftIsSelectedFirst) {
    AddProfile("ada", 40, Finish);
    Enter("ada");
    // The first pass meets the gift as it is announced; the second leaves the album and comes back
    // to the same unopened gift.
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "just announced" : "left waiting");
        if (!announced)
            Tap({"Album/View/Back"});
        stage.Run("pad dpad/down 1\npad dpad/down 0\nseconds 0.1\npad buttonSouth 1\npad buttonSouth 0");
        stage.Run("until Menus:MenuNavigation._current \"Album\"\nuntil StickerGaugeBehaviour._busy false\nframes 2");
        stage.Run("expect Reveal:Button.isSelected true");
        EXPECT_EQ(stage.Print("Pages:PageNavigation._currentPage"), "0");
    }
    // The page stays at 0, so the press went to the gift and did not turn a page.
    stage.Run("pad buttonSouth 1\npad buttonSouth 0\nseconds 0.5");
    EXPECT_TRUE(Saver().RequireProfile().ObtainedBonus);
    EXPECT_EQ(stage.Print("Pages:PageNavigation._currentPage"), "0");
}

} // namespace
