/*
 * Draws one stepping row and reports a click to the caller.
 */
#include "game/overlays/GUILayoutKR.h"

namespace Quorvel::GUILayoutKR {

void Iterator(Engine::Gui& gui, std::string_view label, std::string_view value,
              const std::function<void(int)>& callback, int increment) {
    gui.BeginRow();
    gui.Label(label, 75);
    const bool back = gui.Button("<");
    gui.FlexibleSpace();
    gui.Label(value);
    gui.FlexibleSpace();
    const bool forward = gui.Button(">");
    gui.EndRow();
    // Called only once the row is closed, so a callback that draws or changes state cannot disturb
    // its layout.
    if (back || forward)
        callback(back ? -increment : increment);
}

} // namespace Quorvel::GUILayoutKR
