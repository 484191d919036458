/*
 * Loads the texts of the game's languages and tracks the selected one. Begin reads the list and
 * picks a language, then each call of Step loads the tables of one, until the status settles for
 * good.
 */
#include "engine/locale/Localization.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"
#include "engine/scene/Content.h"

namespace Engine {

void Locale::Describe(Type<Locale>& type) {
    type.Field("code", &Locale::_code).Field("metadata", &Locale::_metadata);
}

const std::string* Locale::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second.text;
}

const std::string* Locale::TableOf(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second.table;
}

void Locale::LoadTables() {
    auto& content = Service<Content>();
    for (const std::string& name : GetHost().GetFiles().ListTree(GetHost().contentFolder + "/text")) {
        // The dot in front lets a bare "en.json" match the code "en" as "menu.en.json" does, while
        // "men.json" still does not.
        if (!("." + name).ends_with("." + _code + ".json"))
            continue;
        const std::string path = "text/" + name;
        const Value& json = content.ReadJson(path);
        OrderedMap<std::string> table;
        try {
            FromValue(json, table, content);
            // The tables of a language share one map, so a key may stand in only one of them. The
            // table's name ends at the first dot: "menu.en.json" gives "menu".
            for (auto& [key, text] : table)
                if (!_entries.emplace(key, Entry{std::move(text), name.substr(0, name.find('.'))}).second)
                    throw PlacedError(key, "this key is used twice");
        } catch (const Error& failure) {
            throw Error("{}: {}", path, failure.what());
        }
    }
}

Ref<Locale> Localization::FindLocale(std::string_view code) const {
    for (const Ref<Locale>& locale : _locales)
        if (locale->Code() == code)
            return locale;
    return {};
}

void Localization::Select(Ref<Locale> locale) {
    if (!locale || std::exchange(_selected, locale) == locale)
        return;
    // Before the tables are ready only SelectedChanged is raised; Step raises TablesChanged once
    // they are.
    if (IsReady())
        TablesChanged.Raise();
    SelectedChanged.Raise(locale);
}

void Localization::Begin() {
    auto& content = Service<Content>();
    try {
        if (!content.Game().languages.IsNull())
            Within("languages", [&] { FromValue(content.Game().languages, _locales, content); });
    } catch (const Error& failure) {
        Log::Error("game.json: {}", failure.what());
        _broken = true;
    }
    std::erase(_locales, Ref<Locale>());
    _selected = FindLocale(GetHost().language);
    if (!_selected && !_locales.empty())
        _selected = _locales.front();
}

void Localization::Step() {
    if (IsDone())
        return;
    // Loads one language and returns while more are left. The last one falls through, so its frame
    // also settles the status, as does the first frame when there is no language or Begin failed.
    if (!_broken && _loaded < _locales.size()) {
        _broken = !Guarded(nullptr, [&] { _locales[_loaded++]->LoadTables(); });
        if (!_broken && _loaded < _locales.size())
            return;
    }
    // Set before the events, so that their handlers already find the final IsDone and IsReady.
    _status = _broken ? Status::Failed : Status::Succeeded;
    Guarded(nullptr, [&] { Initialized.Raise(); });
    if (IsReady())
        TablesChanged.Raise();
}

} // namespace Engine
