#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// A language. Its tables are the files "text/*.CODE.json", each a flat record from key to text.
class Locale final : public Asset {
public:
    static void Describe(Type<Locale>& type);

    const std::string& Code() const { return _code; }
    /// The attached record of that kind; null when there is none.
    template <class T>
    T* Metadata() const {
        for (const Ref<Asset>& record : _metadata)
            if (T* found = record.As<T>())
                return found;
        return nullptr;
    }

    /// Null when no table has the key.
    const std::string* Find(std::string_view key) const;
    /// The name of the table that has the key; null when none has.
    const std::string* TableOf(std::string_view key) const;
    void LoadTables();

private:
    struct Entry {
        std::string text, table;
    };

    std::string _code;
    std::vector<Ref<Asset>> _metadata;
    std::map<std::string, Entry, std::less<>> _entries;
};

/// The languages of `game.json`, as `Service<Localization>()`. Initialising takes a frame for each.
class Localization {
public:
    enum class Status { Initializing, Succeeded, Failed };

    Status GetStatus() const { return _status; }
    bool IsDone() const { return _status != Status::Initializing; }
    bool IsReady() const { return _status == Status::Succeeded; }

    const std::vector<Ref<Locale>>& Locales() const { return _locales; }
    /// Absent when there is none with that code.
    Ref<Locale> FindLocale(std::string_view code) const;
    /// At first the machine's language if the game has it, else the game's first.
    Ref<Locale> Selected() const { return _selected; }
    /// An absent one changes nothing.
    void Select(Ref<Locale> locale);

    /// Calls back now if the tables are ready, and whenever what they give changes. Undo it with `TablesChanged`.
    template <class Owner, class Callable>
    HandlerId Observe(Owner* owner, Callable handler) {
        const HandlerId id = TablesChanged.Add(owner, handler);
        if (IsReady()) {
            if constexpr (std::is_member_function_pointer_v<Callable>)
                (owner->*handler)();
            else
                handler();
        }
        return id;
    }

    /// Once, whatever the outcome.
    Event<> Initialized;
    Event<Ref<Locale>> SelectedChanged;
    /// When initialising has succeeded, and from then on with each change of language.
    Event<> TablesChanged;

    // For the runtime.
    void Begin();
    void Step();

private:
    Status _status = Status::Initializing;
    std::vector<Ref<Locale>> _locales;
    Ref<Locale> _selected;
    std::size_t _loaded = 0;
    bool _broken = false;
};

} // namespace Engine
