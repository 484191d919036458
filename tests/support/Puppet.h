/*
 * Holds a skeleton as JSON and the picture it draws with, for tests to offer as content. Only the
 * picture "red" defines the sprite "dot"; "green" and the skin "blue" refer to it as "#dot", so
 * they depend on that definition staying.
 */
#pragma once

namespace Testing {

/// A skeleton with a bone "arm" at (1, 0), whose animations last a second and are easy to tell apart.
inline constexpr const char* Puppet = R"({"type": "SkeletonData", "defaultMix": 0.5,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [1, 0]},
            {"name": "hand", "parent": "arm", "position": [1, 0]}],
  "slots": [{"name": "back", "bone": "root", "picture": "red"}, {"name": "front", "bone": "root", "picture": "green"}],
  "pictures": {"red": {"sprite": {"type": "Sprite", "id": "dot", "texture": "dot.svg"}, "color": "#ff0000"},
               "green": {"sprite": "#dot", "color": "#00ff00"}},
  "skins": {"blue": {"green": {"sprite": "#dot", "color": "#0000ff"}}},
  "animations": {
    "idle": {"duration": 1},
    "yawn": {"duration": 1},
    "walk": {"duration": 1, "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step"}]},
    "rise": {"bones": {"arm": {"y": [[0, 0], [1, 2]]}}},
    "turn": {"duration": 1, "bones": {"arm": {"rotation": [[0, 90]]}}},
    "hide": {"slots": {"front": {"pictures": [{"time": 0, "show": ""}]}}},
    "swap": {"order": [{"time": 0, "front": ["back"]}]}}})";

// A plain white square. The skeleton asks for it as "dot.svg", so a test has to store it under a
// path that this name resolves to.
inline constexpr const char* PuppetDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="50"><rect width="50" height="50" fill="#ffffff"/></svg>)";

} // namespace Testing
