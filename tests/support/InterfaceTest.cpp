/*
 * Builds a scene with a camera and one canvas around the JSON a test supplies for the canvas's
 * children, and measures where a laid-out object ends up on the screen.
 */
#include "support/InterfaceTest.h"

#include "engine/render/Camera.h"

#include <cmath>

namespace Testing {

void InterfaceTest::Build(std::string children) {
    // "@play" becomes an event that makes the canvas's probe note "play". A name ends at a comma,
    // closing brace, space or newline, but not at a square bracket. The search starts from the
    // front each time and ends because the inserted text holds no "@".
    for (std::size_t at = children.find('@'); at != std::string::npos; at = children.find('@')) {
        const std::size_t length = children.find_first_of(",} \n", at) - at;
        children.replace(at, length,
                         R"([{"target": "#canvas", "call": "Probe.Note", "with": ")" +
                             children.substr(at + 1, length - 1) + "\"}]");
    }
    const bool loaded = stage.Start(R"([
        {"name": "Camera", "id": "camera", "components": [{"type": "Camera", "halfHeight": 3.6}]},
        {"name": "Canvas", "id": "canvas",
         "components": [{"type": "Canvas", "referenceSize": [1280, 720]}, {"type": "Probe"}],
         "children": [)" + children +
                                    "]}]");
    // Throwing ends the whole test, where a failed ASSERT in here would merely leave this helper
    // and let the test go on without a scene.
    if (!loaded)
        throw Engine::Error(stage.TakeErrors());
}

std::array<int, 4> InterfaceTest::Box(std::string_view object) {
    const Engine::Rect box = stage.Get<Engine::RectTransform>(object).ScreenRect();
    const auto round = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    // The screen's y runs upwards, so the distance from the top is measured from the box's upper
    // edge: with a height of 720 and an upper edge at 700, y is 20.
    return {round(box.x), round(Engine::ScreenSize().y - box.Max().y), round(box.width), round(box.height)};
}

} // namespace Testing
