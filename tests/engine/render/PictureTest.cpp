/*
 * Compares what sprites look like on the screen, and then follows the drawings that are kept on
 * the disk between starts. The first fixture shows a scene and reads pixels from it. The second
 * adds numbered drawings, a folder to keep them in and ways to look at and age its files. Its
 * tests restart the stage with the same folder, so a start finds what the one before it left, and
 * they compare the screenshot, the list of files and the warnings. A changed picture, a missing
 * file and an unexpected warning thus all count as failures.
 */
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <numeric>
#include <set>

using namespace Engine;

namespace {

// Allows 3 steps in each channel for rounding in blending and filtering.
MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << int{arg.r} << " " << int{arg.g} << " " << int{arg.b};
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// With a half height of 3.6, a unit is 100 pixels and the origin is at (640, 360).
class Pictures : public testing::Test {
protected:
    // A roomy disk, whatever the temporary folder's: the game keeps no drawing on one that is nearly full.
    Pictures() { stage.Files().space = Files::Space{std::uint64_t{1} << 40, std::uint64_t{1} << 42}; }

    // The background is white, so a place where nothing is drawn reads as white. A failed
    // assertion here leaves this method but not the test that called it.
    void Show(const std::string& objects) {
        stage.File("white.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
        ASSERT_TRUE(stage.Start(
            R"([{"components": [{"type": "Camera", "halfHeight": 3.6, "background": "#ffffff"}]},)" + objects + "]"));
    }

    Testing::Stage stage;
};

// The pixels go from left to right: red at half strength over white, red over blue, blue over the
// group, and the group alone. The group counts as a whole with its own order, below blue's 1,
// although its children have 9 and 8. Among themselves the children still follow their own orders,
// so green covers black.
TEST_F(Pictures, OrderTintAndTransparencyDecideEachPixel) {
    Show(R"(
      {"components": [{"type": "SpriteRenderer", "sprite": "white.svg", "color": "#ff000080", "order": 2}]},
      {"position": [0.5, 0], "components": [{"type": "SpriteRenderer", "sprite": "white.svg", "color": "#0000ff", "order": 1}]},
      {"position": [1, 0], "components": [{"type": "SortingGroup"}], "children": [
        {"components": [{"type": "SpriteRenderer", "sprite": "white.svg", "color": "#00ff00", "order": 9}]},
        {"components": [{"type": "SpriteRenderer", "sprite": "white.svg", "color": "#000000", "order": 8}]}]})");
    EXPECT_THAT(stage.Pixel(610, 360), IsAbout(255, 127, 127));
    EXPECT_THAT(stage.Pixel(660, 360), IsAbout(128, 0, 127));
    EXPECT_THAT(stage.Pixel(710, 360), IsAbout(0, 0, 255));
    EXPECT_THAT(stage.Pixel(770, 360), IsAbout(0, 255, 0));
}

TEST_F(Pictures, AnEnlargedPictureHasNoDarkFringeAndFlipsAsTold) {
    // The clear pixel is black underneath, which would show if the colours were mixed without
    // regard to their transparency.
    const Color32 clear{0, 0, 0, 0}, white{255, 255, 255, 255}, red{255, 0, 0, 255};
    stage.File("dots.png", Picture{2, 2, {white, clear, red, red}}.EncodePng()); // red on top
    // Two pixels enlarged a hundredfold cover 200 on the screen, from 540 to 740 across and from
    // 260 to 460 down.
    Show(R"({"scale": 100, "components": [{"type": "SpriteRenderer", "sprite": "dots.png"}]})");
    EXPECT_THAT(stage.Pixel(640, 280), IsAbout(255, 0, 0));
    // Exactly between the white and the clear pixel. Mixing in the hidden black would give about
    // 191 over the white background instead of 255.
    EXPECT_THAT(stage.Pixel(640, 440), IsAbout(255, 255, 255));
    stage.Run("call SpriteRenderer.flipY true");
    EXPECT_THAT(stage.Pixel(640, 440), IsAbout(255, 0, 0));
}

TEST_F(Pictures, ADrawingStaysSharpWhenTheScreenGrows) {
    stage.File("half.svg", R"(<svg width="100" height="100"><rect width="50" height="100" fill="#000"/></svg>)");
    Show(R"({"components": [{"type": "SpriteRenderer", "sprite": "half.svg"}]})");
    // Has the drawing made at the small size first, so that the growth meets one that already
    // exists.
    stage.Pixel(0, 0);
    stage.Run("size 2880 2880");
    // A unit is now 400 pixels and the edge lies at 1440. An enlarged old drawing would smear it
    // over the pixels on both sides.
    EXPECT_THAT(stage.Pixel(1438, 1440), IsAbout(0, 0, 0));
    EXPECT_THAT(stage.Pixel(1441, 1440), IsAbout(255, 255, 255));
}

// The first start makes the drawing and writes its file, the second has to read it, and each
// damaged copy has to be noticed, reported and replaced by the same bytes.
TEST_F(Pictures, AKeptDrawingLooksTheSameAtTheNextStartAndOneDamagedOnTheDiskIsMadeAnew) {
    Files& files = stage.Files();
    const std::string folder = stage.GetHost().cacheFolder + "/drawings";
    // Set before the first restart in show, so that each start in this test works with the folder.
    stage.GetHost().drawingFolder = folder;
    stage.File("face.svg", R"svg(<svg width="200" height="120"><defs><linearGradient id="sky" x2="100%">
      <stop offset="0%" stop-color="#3060c0"/><stop offset="100%" stop-color="#f0c040"/></linearGradient></defs>
      <rect width="200" height="120" fill="url(#sky)"/><circle cx="70" cy="60" r="40" fill="#d04040" stroke="#202020"
      stroke-width="6"/><path d="M120 100 Q150 20 190 100 Z" fill="#40a040" opacity="0.6"/></svg>)svg");
    const std::string scene = R"({"scale": 3, "components": [{"type": "SpriteRenderer", "sprite": "face.svg"}]})";
    // Each call is a complete new start; nothing but the folder can carry the drawing over.
    const auto show = [&] {
        stage.Restart();
        Show(scene);
        return stage.GetDriver().Screenshot().pixels;
    };

    const std::vector<Color32> drawn = show();
    const std::vector<std::string> kept = files.List(folder);
    ASSERT_EQ(kept.size(), 1u);
    const std::string path = folder + "/" + kept[0], whole = files.Read(path);
    // The evidence for the second start: a file that was written again would have a newer time.
    const auto written = std::filesystem::last_write_time(path);
    EXPECT_EQ(show(), drawn);
    EXPECT_EQ(std::filesystem::last_write_time(path), written); // read, not made again
    EXPECT_EQ(stage.TakeWarnings(), "");

    // The first damage keeps the length, so the size of the file does not give it away; for that
    // at least 4000 bytes must follow the middle. The second needs a file of more than 1000 bytes,
    // since the subtraction is unsigned.
    const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
        {"changed", [](std::string bytes) { return bytes.replace(bytes.size() / 2, 4000, 4000, '\x7f'); }},
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1000); }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        // Starts from the intact bytes each time, so the damages do not add up.
        files.Write(path, make(whole));
        EXPECT_EQ(show(), drawn);
        EXPECT_THAT(stage.TakeWarnings(),
                    testing::HasSubstr("drawings kept in " + folder + " were damaged: 1 made anew"));
        // Making a drawing anew gives the same bytes under the same name, so one comparison with
        // the first file is enough.
        EXPECT_EQ(files.Read(path), whole);
        EXPECT_EQ(files.List(folder), kept);
    }
    EXPECT_EQ(stage.TakeErrors(), "");
}

// Drawings of a few colours, each shown on its own, kept in the cache folder.
class KeptDrawings : public Pictures {
protected:
    // Runs after the constructors, when the folder's name has been put together.
    void SetUp() override { stage.GetHost().drawingFolder = folder; }

    /// A start with the first `count` drawings, or those listed, side by side; how they appear.
    std::vector<Color32> ShowDrawings(int count) {
        std::vector<int> which(count);
        std::iota(which.begin(), which.end(), 0);
        return ShowThese(which);
    }
    // Shows the drawings with the given numbers in a new start. A number decides the drawing's
    // colour, circle and place, so the same number gives the same file again and different ones do
    // not share any. Numbers may go up to 6: there 40 * i is 240, and 7 would need a third
    // hexadecimal digit.
    std::vector<Color32> ShowThese(const std::vector<int>& which) {
        std::string objects;
        for (const int i : which) {
            stage.File(fmt::format("d{}.svg", i),
                       fmt::format(R"(<svg width="200" height="200"><rect width="200" height="200" fill="#{:02x}4080"/>
                                    <circle cx="100" cy="100" r="{}" fill="#20c040"/></svg>)",
                                   40 * i, 20 + 10 * i));
            // Each drawing is one unit wide at this scale, so neighbours touch without
            // overlapping. The comma is chosen while the text is still as it was, which leaves it
            // out before the first object.
            objects += fmt::format(R"({}{{"position": [{}, 0], "scale": 0.5, "components": [{{"type": "SpriteRenderer",
                                   "sprite": "d{}.svg"}}]}})",
                                   objects.empty() ? "" : ",", i - 3, i);
        }
        stage.Restart();
        Show(objects);
        return stage.GetDriver().Screenshot().pixels;
    }

    // A folder that was removed, or has not been made yet, counts as empty.
    std::vector<std::string> Kept() {
        return stage.Files().IsFolder(folder) ? stage.Files().List(folder) : std::vector<std::string>();
    }
    // Sorted, so that two states of the folder can be compared whatever order the listing has.
    std::set<std::string> KeptSet() {
        const std::vector<std::string> names = Kept();
        return {names.begin(), names.end()};
    }
    /// As if its drawing was last used that long ago.
    void Age(const std::string& name, int seconds) {
        // The first entry is the time of access, the second the time of writing, which is left
        // alone. Last use is thus told by the access time.
        const timespec times[2] = {{std::time(nullptr) - seconds, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(utimensat(AT_FDCWD, (folder + "/" + name).c_str(), times, 0), 0);
    }

    // Initialised from the stage, which is a member of the base class and therefore exists
    // already.
    const std::string folder = stage.GetHost().cacheFolder + "/drawings";
};

// All six files are spoilt, but a single line tells of them, with their number. The start after
// that finds good files again and has nothing to report.
TEST_F(KeptDrawings, AFolderOfDamagedDrawingsIsToldOfOnceWithHowManyWereMadeAnew) {
    const std::vector<Color32> drawn = ShowDrawings(6);
    ASSERT_EQ(Kept().size(), 6u);
    // The names are a copy of the listing, so writing to the folder does not disturb the loop.
    for (const std::string& name : Kept())
        stage.Files().Write(folder + "/" + name, "not a drawing");
    EXPECT_EQ(ShowDrawings(6), drawn);
    EXPECT_EQ(stage.TakeWarnings(),
              "drawings kept in " + folder + " were damaged: 6 made anew, and any more are made anew without a word\n");
    EXPECT_EQ(ShowDrawings(6), drawn);
    EXPECT_EQ(stage.TakeWarnings(), "");
}

// In the end drawings 0, 3 and 4 are left. All of the first three were aged by an hour, and
// showing 0 again made it recent, so 1 and 2 are the longest unused.
TEST_F(KeptDrawings, TheFolderKeepsWithinItsLimitByDroppingTheLongestUnused) {
    ShowThese({0});
    // Shown alone, drawing 0 gives away the name of its file, which cannot be told from the
    // number.
    const std::set<std::string> first = KeptSet();
    ASSERT_EQ(first.size(), 1u);
    ShowThese({0, 1, 2});
    const std::set<std::string> three = KeptSet();
    ASSERT_EQ(three.size(), 3u);
    for (const std::string& name : three)
        Age(name, 3600);
    // Room for four and a half: the fifth brings it down to three, and the one used since the others stays.
    stage.GetHost().drawingFolderLimit = std::filesystem::file_size(folder + "/" + *first.begin()) * 9 / 2;
    const std::vector<Color32> used = ShowThese({0});
    ShowThese({3, 4});
    const std::set<std::string> kept = KeptSet();
    EXPECT_EQ(kept.size(), 3u);
    // Of the three early files, the one of drawing 0 has to remain and the other two have to be
    // gone.
    for (const std::string& name : three)
        EXPECT_EQ(kept.contains(name), first.contains(name)) << name;
    EXPECT_EQ(ShowThese({0}), used);
    EXPECT_EQ(stage.TakeWarnings(), "");
}

// What a game stopped while writing a drawing leaves: its temporary file, under the drawing's name and an ending.
TEST_F(KeptDrawings, TheTemporaryFilesOfDrawingsCountAndThoseLeftByAStoppedGameGo) {
    ShowThese({0});
    // Takes a copy of the name, because the set it comes from ends with this statement.
    const std::string first = *KeptSet().begin();
    ShowThese({1});
    std::set<std::string> drawings = KeptSet();
    ASSERT_EQ(drawings.size(), 2u);
    const std::uint64_t size = std::filesystem::file_size(folder + "/" + first);
    Age(first, 3600);
    const std::string left = first + ".k3Xq9z", writing = first + ".Ab12Cd";
    stage.Files().Write(folder + "/" + left, std::string(size * 40, 'x'));
    // Ten minutes without use mark this one as abandoned; the other temporary file is recent and
    // must be left to its writer.
    Age(left, 600);
    stage.Files().Write(folder + "/" + writing, std::string(size, 'x')); // by another game, just now

    // Room for two and a half: the one being written leaves room for one more, the one last used.
    stage.GetHost().drawingFolderLimit = size * 5 / 2;
    const std::vector<Color32> drawn = ShowThese({1});
    // What should remain is the drawing just shown and the file of the other game.
    drawings.erase(first);
    drawings.insert(writing);
    EXPECT_EQ(KeptSet(), drawings);
    EXPECT_EQ(ShowThese({1}), drawn);
    EXPECT_EQ(stage.TakeWarnings(), "");
}

// The rows close in on both limits from either side. On the large disk 600 MB are enough and 500
// are not; of 1000 MB a quarter is 250, so 300 are enough and 240 are not. The picture has to be
// the same in each case, as keeping a drawing is not needed for showing it.
TEST_F(KeptDrawings, NoneIsWrittenWhenTheDiskIsNearlyFullButAllAppear) {
    const std::vector<Color32> drawn = ShowDrawings(3);
    // Needs 64 bits, since 4000000 MB are far more than 32 bits can count in bytes.
    constexpr std::uint64_t MB = 1 << 20;
    const struct {
        std::uint64_t free, total;
        bool kept;
    } disks[] = {
        {600 * MB, 4000000 * MB, true},
        {500 * MB, 4000000 * MB, false}, // the saves' room
        {300 * MB, 1000 * MB, true},     // a small disk keeps a quarter
        {240 * MB, 1000 * MB, false},
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.free / MB);
        // Files from the round before would otherwise be counted as kept in this one.
        stage.Files().Remove(folder);
        stage.Files().space = Files::Space{disk.free, disk.total};
        EXPECT_EQ(ShowDrawings(3), drawn);
        EXPECT_EQ(Kept().size(), disk.kept ? 3u : 0u);
        EXPECT_EQ(stage.TakeWarnings(), disk.kept ? ""
                                                  : "drawings are not kept for the next start: the disk of " + folder +
                                                        " is nearly full, and what is left of it is kept for saves\n");
    }
    EXPECT_EQ(stage.TakeErrors(), "");
}

TEST_F(KeptDrawings, AFrameThatWillGoUnseenStartsNoDrawingAndTheNextDrawsThemAll) {
    const std::vector<Color32> drawn = ShowDrawings(4);
    // The reference is used across the restarts below, so it relies on the host keeping the same
    // display.
    auto& display = stage.GetHost().GetDisplay();
    for (const auto overtaken : {Display::Overtaken::Resized, Display::Overtaken::Closing}) {
        SCOPED_TRACE(static_cast<int>(overtaken));
        stage.Files().Remove(folder);
        display.overtaken = overtaken;
        // The picture is ignored here; what matters is that the start leaves no file behind.
        ShowDrawings(4);
        EXPECT_EQ(Kept().size(), 0u);
        display.overtaken = Display::Overtaken::No;
        // The same start draws once more, now unhindered, and has to catch up on all four.
        EXPECT_EQ(stage.GetDriver().Screenshot().pixels, drawn);
        EXPECT_EQ(Kept().size(), 4u);
    }

    // Nor does the frame in which the game quits.
    stage.Files().Remove(folder);
    stage.Restart();
    Show(R"({"components": [{"type": "SpriteRenderer", "sprite": "d0.svg"}]})");
    // Has the frames of the script drawn as well, or the empty folder would prove nothing about
    // the one that quits.
    display.drawsEveryFrame = true;
    stage.Run("quit");
    display.drawsEveryFrame = false;
    EXPECT_EQ(Kept().size(), 0u);
    EXPECT_EQ(stage.TakeWarnings(), "");
}

} // namespace
