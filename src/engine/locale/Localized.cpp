/*
 * Turns keys from content into texts or asset handles in the current language. Both lookups give
 * an empty result until Localization is ready.
 */
#include "engine/locale/Localized.h"

#include "engine/scene/Content.h"

namespace Engine {

void LocalizedString::Describe(Type<LocalizedString>& type) {
    type.Field("key", &LocalizedString::key).Field("locale", &LocalizedString::locale).Shorthand("key");
}

std::string LocalizedString::Get() const {
    const auto& localization = Service<Localization>();
    if (IsEmpty() || !localization.IsReady())
        return {};
    const Ref<Locale> language = locale ? locale : localization.Selected();
    if (const std::string* text = language ? language->Find(key) : nullptr)
        return *text;
    Log::Warning("No text for '{}' in the language '{}'", key, language ? language->Code() : "");
    return key;
}

void LocalizedReference::Describe(Type<LocalizedReference>& type) {
    type.Field("key", &LocalizedReference::key).Shorthand("key");
}

Handle LocalizedReference::Load(const Wanted& wanted) const {
    constexpr std::string_view placeholder = "{locale}";
    const Ref<Locale> language = Service<Localization>().Selected();
    if (IsEmpty() || !language || !Service<Localization>().IsReady())
        return {};
    std::string path = key;
    // The placeholder wins over the tables: with "en" selected, "voice/{locale}/hi.ogg" becomes
    // "voice/en/hi.ogg" without a lookup. Only its first occurrence is replaced. Another key must
    // be in the tables, or the result is absent without a warning.
    if (const std::size_t at = path.find(placeholder); at != std::string::npos)
        path.replace(at, placeholder.size(), language->Code());
    else if (const std::string* entry = language->Find(key))
        path = *entry;
    else
        return {};
    Handle asset;
    // Should this throw, the handle stays empty and the caller goes on.
    Guarded(nullptr, [&] { asset = Service<Content>().Reference(path, wanted); });
    return asset;
}

} // namespace Engine
