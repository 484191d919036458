#include "support/Stage.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace Engine;

namespace {

MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << int{arg.r} << " " << int{arg.g} << " " << int{arg.b};
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

// With a half height of 3.6, a unit is 100 pixels and the origin is at (640, 360).
class Pictures : public testing::Test {
protected:
    void Show(const std::string& objects) {
        stage.File("white.svg", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
        ASSERT_TRUE(stage.Start(
            R"([{"components": [{"type": "Camera", "halfHeight": 3.6, "background": "#ffffff"}]},)" + objects + "]"));
    }

    Testing::Stage stage;
};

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
    const Color32 clear{0, 0, 0, 0}, white{255, 255, 255, 255}, red{255, 0, 0, 255};
    stage.File("dots.png", Picture{2, 2, {white, clear, red, red}}.EncodePng()); // red on top
    Show(R"({"scale": 100, "components": [{"type": "SpriteRenderer", "sprite": "dots.png"}]})");
    EXPECT_THAT(stage.Pixel(640, 280), IsAbout(255, 0, 0));
    EXPECT_THAT(stage.Pixel(640, 440), IsAbout(255, 255, 255));
    stage.Run("call SpriteRenderer.flipY true");
    EXPECT_THAT(stage.Pixel(640, 440), IsAbout(255, 0, 0));
}

TEST_F(Pictures, ADrawingStaysSharpWhenTheScreenGrows) {
    stage.File("half.svg", R"(<svg width="100" height="100"><rect width="50" height="100" fill="#000"/></svg>)");
    Show(R"({"components": [{"type": "SpriteRenderer", "sprite": "half.svg"}]})");
    stage.Pixel(0, 0);
    stage.Run("size 2880 2880");
    EXPECT_THAT(stage.Pixel(1438, 1440), IsAbout(0, 0, 0));
    EXPECT_THAT(stage.Pixel(1441, 1440), IsAbout(255, 255, 255));
}

TEST_F(Pictures, AKeptDrawingLooksTheSameAtTheNextStartAndOneDamagedOnTheDiskIsMadeAnew) {
    Files& files = stage.Files();
    const std::string folder = stage.GetHost().cacheFolder + "/drawings";
    stage.GetHost().drawingFolder = folder;
    stage.File("face.svg", R"svg(<svg width="200" height="120"><defs><linearGradient id="sky" x2="100%">
      <stop offset="0%" stop-color="#3060c0"/><stop offset="100%" stop-color="#f0c040"/></linearGradient></defs>
      <rect width="200" height="120" fill="url(#sky)"/><circle cx="70" cy="60" r="40" fill="#d04040" stroke="#202020"
      stroke-width="6"/><path d="M120 100 Q150 20 190 100 Z" fill="#40a040" opacity="0.6"/></svg>)svg");
    const std::string scene = R"({"scale": 3, "components": [{"type": "SpriteRenderer", "sprite": "face.svg"}]})";
    const auto show = [&] {
        stage.Restart();
        Show(scene);
        return stage.GetDriver().Screenshot().pixels;
    };

    const std::vector<Color32> drawn = show();
    const std::vector<std::string> kept = files.List(folder);
    ASSERT_EQ(kept.size(), 1u);
    const std::string path = folder + "/" + kept[0], whole = files.Read(path);
    const auto written = std::filesystem::last_write_time(path);
    EXPECT_EQ(show(), drawn);
    EXPECT_EQ(std::filesystem::last_write_time(path), written); // read, not made again
    EXPECT_EQ(stage.TakeWarnings(), "");

    const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
        {"changed", [](std::string bytes) { return bytes.replace(bytes.size() / 2, 4000, 4000, '\x7f'); }},
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1000); }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        files.Write(path, make(whole));
        EXPECT_EQ(show(), drawn);
        EXPECT_THAT(stage.TakeWarnings(),
                    testing::HasSubstr("drawings kept in " + folder + " were damaged: 1 made anew"));
        EXPECT_EQ(files.Read(path), whole);
        EXPECT_EQ(files.List(folder), kept);
    }
    EXPECT_EQ(stage.TakeErrors(), "");
}

// Drawings of a few colours, each shown on its own, kept in the cache folder.
class KeptDrawings : public Pictures {
protected:
    void SetUp() override { stage.GetHost().drawingFolder = folder; }

    /// The scene's drawings, at their first start or again, as they appear.
    std::vector<Color32> ShowDrawings(int count) {
        std::string objects;
        for (int i = 0; i < count; ++i) {
            stage.File(fmt::format("d{}.svg", i),
                       fmt::format(R"(<svg width="200" height="200"><rect width="200" height="200" fill="#{:02x}4080"/>
                                    <circle cx="100" cy="100" r="{}" fill="#20c040"/></svg>)",
                                   40 * i, 20 + 10 * i));
            objects += fmt::format(R"({}{{"position": [{}, 0], "scale": 0.5, "components": [{{"type": "SpriteRenderer",
                                   "sprite": "d{}.svg"}}]}})",
                                   i ? "," : "", i - count / 2, i);
        }
        stage.Restart();
        Show(objects);
        return stage.GetDriver().Screenshot().pixels;
    }

    std::vector<std::string> Kept() { return stage.Files().List(folder); }

    const std::string folder = stage.GetHost().cacheFolder + "/drawings";
};

TEST_F(KeptDrawings, AFolderOfDamagedDrawingsIsToldOfOnceWithHowManyWereMadeAnew) {
    const std::vector<Color32> drawn = ShowDrawings(6);
    ASSERT_EQ(Kept().size(), 6u);
    for (const std::string& name : Kept())
        stage.Files().Write(folder + "/" + name, "not a drawing");
    EXPECT_EQ(ShowDrawings(6), drawn);
    EXPECT_EQ(stage.TakeWarnings(),
              "drawings kept in " + folder + " were damaged: 6 made anew, and any more are made anew without a word\n");
    EXPECT_EQ(ShowDrawings(6), drawn);
    EXPECT_EQ(stage.TakeWarnings(), "");
}

} // namespace
