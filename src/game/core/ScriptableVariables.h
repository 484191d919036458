#pragma once

#include "engine/core/Event.h"
#include "engine/store/SaveAdapter.h"

namespace Quorvel {

/// A designer variable. Those in "data/" are saved with the profile.
class IScriptableVariable {
public:
    /// Raises nothing.
    virtual void ResetToDefault() = 0;

    /// On every write, even of the same value.
    Engine::Event<> ValueChanged;

protected:
    ~IScriptableVariable() = default;
};

template <class T>
class ScriptableVariableBase : public Engine::Asset, public IScriptableVariable {
public:
    static void Describe(Engine::Type<ScriptableVariableBase>& type) {
        using Self = ScriptableVariableBase;
        type.Field("_initialValue", &Self::_initialValue)
            .Field("_value", &Self::Value, [](Self& self, const T& value) { self._value = value; })
            .Property("Value", &Self::Value, &Self::SetValue)
            .Operation("ResetToDefault", &Self::ResetToDefault);
    }

    T Value() const { return _value.value_or(_initialValue); }
    void SetValue(const T& value) {
        _value = value;
        ValueChanged.Raise();
    }
    void ResetToDefault() override { _value = _initialValue; }

private:
    T _initialValue{};
    std::optional<T> _value; // content may leave it out
};

class ScriptableFloat final : public ScriptableVariableBase<float> {};

struct ScriptableFloatSaveAdapter : Engine::SaveAdapter {
    ScriptableFloatSaveAdapter() : SaveAdapter(Engine::TypeOf<ScriptableFloat>(), {"_value"}) {}
};

/// A list of references that scene objects share. It is not saved.
template <class T>
class ScriptableList : public Engine::Asset {
public:
    static void Describe(Engine::Type<ScriptableList>& type) {
        type.Property("Value", &ScriptableList::_value).Operation("Clear", &ScriptableList::Clear);
    }

    std::vector<Engine::Ref<T>>& Value() { return _value; }
    virtual void Clear() { _value.clear(); }

private:
    void OnUnload() override { Clear(); }

    std::vector<Engine::Ref<T>> _value;
};

} // namespace Quorvel
