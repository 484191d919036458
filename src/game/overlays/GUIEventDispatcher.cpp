/*
 * Draws a button for every event that has something to call, captioned with its calls, and raises
 * the event on a click.
 */
#include "game/overlays/GUIEventDispatcher.h"

namespace KR::Utils {
namespace {

std::string Caption(const Engine::EditorEvent<>& event) {
    const Engine::Value calls = event.Write();
    std::string caption;
    for (const Engine::Value& call : calls.AsList()) {
        const Engine::Object* target = call.At("target").AsReference().Get();
        const std::string& member = call.At("call").AsText();
        // Keeps what follows the last dot: "Door.Open" gives "Open". Without a dot, rfind returns
        // npos, adding 1 wraps to 0, and the whole name stays.
        caption += fmt::format("{}{} -> {}", caption.empty() ? "" : "\n", target ? target->Name() : "(absent)",
                               member.substr(member.rfind('.') + 1));
    }
    return caption;
}

} // namespace

void GUIEventDispatcher::Describe(Engine::Type<GUIEventDispatcher>& type) {
    type.Field("Events", &GUIEventDispatcher::Events);
}

void GUIEventDispatcher::OnOverlay(Engine::Gui& gui) {
    for (const auto& event : std::vector(Events)) // a copy, since an event may change the list
        if (!event.IsEmpty() && gui.Button(Caption(event)))
            event.Raise();
}

} // namespace KR::Utils
