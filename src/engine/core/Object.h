#pragma once

#include "engine/core/Context.h"

#include <string>
#include <typeinfo>

namespace Engine {

/// A `Ref` without its type.
struct Handle {
    std::uint32_t slot = 0, generation = 0;

    bool operator==(const Handle&) const = default;

    /// A link names an object of another scene and is looked up on use. It has no slot; its number is its generation.
    bool IsLink() const { return slot == 0 && generation != 0; }

    Object* Get() const {
        const Context::Slot& entry = Context::Current().slots[slot];
        if (entry.generation == generation) [[likely]]
            return entry.object;
        return slot == 0 ? ResolveLink() : nullptr;
    }

private:
    Object* ResolveLink() const;
};

/// The kind of object that a reference asks for.
struct Wanted {
    const std::type_info* type;
    bool (*accepts)(const Object&);

    template <class T>
    static Wanted Of() {
        return {&typeid(T), []([[maybe_unused]] const Object& object) {
                    if constexpr (std::is_same_v<T, Object>)
                        return true;
                    else
                        return dynamic_cast<const T*>(&object) != nullptr;
                }};
    }
};

/// A type's name without its namespaces, for messages.
std::string BareName(const std::type_info& type);

/// Anything that a `Ref` can point to or that can own a handler.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }
    virtual const std::string& Name() const;

    /// What a reference to this object means where `wanted` is asked for: itself, a relative or nothing.
    virtual Object* Narrow(const Wanted& wanted);

    /// Makes every reference to it read as absent.
    virtual void Expire();

private:
    Handle _handle;
};

/// Expires the object now and frees it at the end of the frame, so that it may be on the stack.
void Retire(std::unique_ptr<Object> object);

} // namespace Engine
