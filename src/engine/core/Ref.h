#pragma once

#include "engine/core/Object.h"

#include <concepts>

namespace Engine {

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

/// A stored link to an object. It reads as absent once the object is destroyed; using an absent one throws.
/// `T` may be incomplete where the reference is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _handle(object ? object->GetHandle() : Handle{}) {}
    Ref(T& object) : _handle(object.GetHandle()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _handle(other.GetHandle()) {}

    /// The handle must be a `T`'s.
    static Ref FromHandle(Handle handle) {
        Ref ref;
        ref._handle = handle;
        return ref;
    }

    Handle GetHandle() const { return _handle; }

    /// Null when absent.
    T* Get() const { return static_cast<T*>(_handle.Get()); }
    explicit operator bool() const { return _handle.Get() != nullptr; }

    T* operator->() const {
        T* object = Get();
        if (!object) [[unlikely]]
            ThrowAbsent(typeid(T*));
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// Null when absent or not a `U`, which may be an interface.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(_handle.Get());
    }

    /// All absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a._handle.Get() == b._handle.Get(); }

private:
    Handle _handle;
};

/// The running game's holder for the one current `T`.
template <class T>
Ref<T>& Single() {
    return Service<Ref<T>>();
}

} // namespace Engine
