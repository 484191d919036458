/*
 * Checks small shared helpers for paths, canvases, lines and platform triggers. GetParent is
 * called directly, while the others run inside scenes built from JSON, where Stage steps the
 * frames and a Probe or an expect line shows the result.
 */
#include "game/util/CanvasExtension.h"
#include "game/util/Extensions.h"
#include "support/Probe.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Quorvel;
using Testing::Probe;
using Testing::Stage;

namespace {

TEST(StringUtils, TheParentEndsAtTheLastSeparator) {
    for (const auto& [path, parent] : {std::pair{"a/b\\c.json", "a/b"}, {"name", ""}, {"/x", ""}})
        EXPECT_EQ(StringUtils::GetParent(path, "/\\"), parent);
}

TEST(CanvasExtension, OnlyACanvasWithACameraKeepsWorldPoints) {
    Stage stage;
    // Both canvases name the camera, so it is the mode "Camera" that makes the difference.
    stage.Start(R"([{"name": "Camera", "id": "camera", "components": [{"type": "Camera", "halfHeight": 3.6}]},
      {"name": "Over", "components": [{"type": "Canvas", "camera": "#camera"}]},
      {"name": "Among", "components": [{"type": "Canvas", "mode": "Camera", "camera": "#camera"}]}])");
    // A half height of 3.6 gives 100 pixels a unit around the centre (640, 360), so (1, 2) becomes
    // (740, 560), with y counted upwards.
    EXPECT_LT(glm::distance(CanvasExtension::WorldToCanvasPoint(stage.Get<Canvas>("Over"), {1, 2}), Vec2(740, 560)),
              0.01f);
    EXPECT_EQ(CanvasExtension::WorldToCanvasPoint(stage.Get<Canvas>("Among"), {1, 2}), Vec2(1, 2));
}

TEST(LineRendererUtils, TheLineFollowsItsEndsAndStaysWhenOneIsGone) {
    Stage stage;
    stage.Start(R"([{"name": "A", "id": "a", "position": [1, 2, 9], "components": [{"type": "LineRenderer"},
        {"type": "LineRendererUtils", "_fromObject": "#a", "_toObject": "#b", "_depth": 3}]},
      {"name": "B", "id": "b", "position": [4, 5]}])");
    // With B gone, moving A must not redraw the line: it keeps A's old place and B's last one. Its
    // z is the _depth of 3, not A's own 9.
    Destroy(stage.Object("B"));
    stage.Run(
        "frames 1\ncall A:Transform.position [0, 0]\nframes 1\nexpect LineRenderer.points [[1, 2, 3], [4, 5, 3]]");
}

TEST(RuntimePlatformEventTrigger, FiresByItselfOnlyOnItsPlatforms) {
    // Matching one platform in the list is enough to fire.
    for (const auto& [platforms, fired] :
         {std::pair{R"(["IOS", "STANDALONE"])", "fired"}, {R"(["EDITOR", "ANDROID"])", ""}}) {
        // Braces are doubled because fmt reads single ones as placeholders.
        Stage stage;
        stage.Add<Probe>().Start(fmt::format(R"([{{"name": "A", "id": "a", "components": [{{"type": "Probe"}},
          {{"type": "RuntimePlatformEventTrigger", "autoTrigger": "OnStart", "targetPlatforms": {},
            "onTrigger": [{{"target": "#a", "call": "Probe.Note", "with": "fired"}}]}}]}}])",
                                             platforms));
        stage.Frames(2);
        EXPECT_EQ(Probe::Take(), fired);
    }
}

} // namespace
