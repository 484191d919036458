#pragma once

#include "engine/locale/Localization.h"

namespace Engine {

/// A text of the tables, written as its key. To follow the language, use `Localization::Observe`.
struct LocalizedString {
    static void Describe(Type<LocalizedString>& type);

    bool IsEmpty() const { return key.empty(); }
    /// Empty until the tables are ready. A key that they lack is warned of and shown as it is.
    std::string Get() const;

    std::string key;
    Ref<Locale> locale = {}; // in place of the selected one
};

/// An asset for each language, written as the key under which the tables give its path,
/// or as a path with "{locale}" for the language's code.
struct LocalizedReference {
    static void Describe(Type<LocalizedReference>& type);

    bool IsEmpty() const { return key.empty(); }

    std::string key;

protected:
    Handle Load(const Wanted& wanted) const;
};

template <class T>
struct LocalizedAsset : LocalizedReference {
    /// Absent until the tables are ready, and when the language has none.
    Ref<T> Get() const { return Ref<T>::FromHandle(Load(Wanted::Of<T>())); }
};

} // namespace Engine
