/*
 * Logs a localized asset by table and key, at once or when localization finishes initializing.
 */
#include "game/overlays/KRDebug.h"

namespace Quorvel::KRDebug {

void LogLocalizedAsset(const Engine::LocalizedReference& asset, std::string message) {
    // The closure owns its key and message, since it may run after this call has returned; the
    // locale is looked up when it runs.
    const auto log = [key = asset.key, message = std::move(message)] {
        const auto locale = Engine::Service<Engine::Localization>().Selected();
        const std::string* table = locale ? locale->TableOf(key) : nullptr;
        const std::string entry = table ? *table + " - " + key : "Table not found - Entry not found";
        std::string text;
        // With table "UI" and key "Start", "Got #" becomes "Got UI - Start"; a "#" inside the
        // entry is not replaced again.
        for (const char letter : message)
            text += letter == '#' ? entry : std::string(1, letter);
        Engine::Log::Info(text);
    };
    auto& localization = Engine::Service<Engine::Localization>();
    if (localization.IsDone())
        log();
    else
        localization.Initialized.AddOnce(nullptr, log);
}

} // namespace Quorvel::KRDebug
