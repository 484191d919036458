#pragma once

#include "engine/core/Codec.h"

namespace Engine {

/// One described field, property or operation. `self` is the `Object`, or the plain record itself.
struct Member {
    enum class Kind { Field, Property, Operation };

    /// A pointer to a member, or a callable without state.
    struct Bound {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    };

    std::string name;
    Kind kind = Kind::Field;
    std::size_t arity = 1;
    Bound getter{}, setter{};
    Value (*get)(const Bound&, void* self) = nullptr;
    /// Sets or calls, with `arity` values.
    void (*apply)(const Bound&, void* self, const Value* arguments, Reader&) = nullptr;
    /// Reads the arguments without using them, and gives them back with their references resolved.
    Value (*check)(const Value* arguments, Reader&) = nullptr;
    /// From a plain record to the base that has the member, outermost last.
    std::vector<void* (*)(void*)> upcasts;

    Value Get(const Object& object) const { return Get(static_cast<const void*>(&object)); }
    Value Get(const void* self) const;
    void Apply(Object& object, const Value* arguments, Reader& reader) const { Apply(&object, arguments, reader); }
    void Apply(void* self, const Value* arguments, Reader& reader) const;
};

/// A member with the arguments that it was chosen for.
struct BoundCall {
    const Member* member = nullptr;
    Value arguments = Value::List();

    void Run(Object& target) const;
};

/// What `Describe` said of a type.
class TypeInfo {
public:
    /// Null when there is none. Of overloads, the first.
    const Member* FindMember(std::string_view member) const;

    /// Chooses the overload that takes `with`: one argument, a list of several, or null for none. Throws without one.
    BoundCall Bind(std::string_view member, const Value* with, Reader& reader) const;

    /// Reads a record into the fields that it names, but for those in `skipped`.
    void ReadFields(const Value& value, void* self, Reader& reader,
                    std::span<const std::string_view> skipped = {}) const;
    Value WriteFields(const void* self) const;

    void Inherit(const TypeInfo& base, void* (*upcast)(void*));

    std::string name;
    std::vector<Member> members;
    std::string idField, shorthand;
    bool positional = false;
    Wanted wanted{};                               // objects only
    std::unique_ptr<Object> (*create)() = nullptr; // concrete objects only
};

} // namespace Engine
