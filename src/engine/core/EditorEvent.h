#pragma once

#include "engine/core/Describe.h"

namespace Engine {

/// The part of `EditorEvent` that does not depend on its arguments.
class EditorEventBase {
public:
    bool IsEmpty() const { return !_calls; }

    void Read(const Value& value, std::size_t argumentCount, Reader& reader);
    Value Write() const;

protected:
    void Dispatch(std::span<const Value> arguments) const;

private:
    struct Call;
    std::shared_ptr<const std::vector<Call>> _calls;
};

/// An event whose calls come from content. A call whose target is absent is skipped; one that fails is logged
/// under its target's name, and the next is made all the same.
template <class... Args>
class EditorEvent : public EditorEventBase {
public:
    void Raise(const Args&... arguments) const {
        if (!IsEmpty())
            Dispatch(std::array<Value, sizeof...(Args)>{ToValue(arguments)...});
    }
};

template <class... Args>
struct Codec<EditorEvent<Args...>> {
    static void Read(const Value& value, EditorEvent<Args...>& target, Reader& reader) {
        target.Read(value, sizeof...(Args), reader);
    }
    static Value Write(const EditorEvent<Args...>& source) { return source.Write(); }
};

} // namespace Engine
