#pragma once

#include "engine/core/TypeInfo.h"

#include <cstring>
#include <tuple>

namespace Engine {

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

/// The arguments of a method, or of a lambda whose first parameter is the object.
template <class Callable>
struct Signature : Signature<decltype(+Callable{})> {};
template <class R, class Self, class... A>
struct Signature<R (*)(Self, A...)> {
    using Arguments = std::tuple<std::decay_t<A>...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(C&, A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(C&, A...)> {};

template <class Callable>
Member::Bound Store(Callable callable) {
    static_assert(sizeof callable <= sizeof(Member::Bound));
    Member::Bound bound{};
    if constexpr (!std::is_empty_v<Callable>)
        std::memcpy(bound.bytes, &callable, sizeof callable);
    return bound;
}

template <class Callable>
Callable Load(const Member::Bound& bound) {
    Callable callable{};
    if constexpr (!std::is_empty_v<Callable>)
        std::memcpy(&callable, bound.bytes, sizeof callable);
    return callable;
}

template <class Tuple>
Tuple ReadArguments([[maybe_unused]] const Value* values, Reader& reader) {
    Tuple arguments{};
    std::apply([&](auto&... each) { (FromValue(*values++, each, reader), ...); }, arguments);
    return arguments;
}

template <class Tuple>
Value CheckArguments(const Value* values, Reader& reader) {
    Value list = Value::List();
    std::apply([&](const auto&... each) { (list.Append(ToValue(each)), ...); }, ReadArguments<Tuple>(values, reader));
    return list;
}

template <class Base>
Base* DescribedBase(void (*)(Type<Base>&));

void AddMember(TypeInfo& type, std::string_view name, Member::Kind kind);

} // namespace Detail

/// What a type's `static void Describe(Engine::Type<T>&)` fills in. A derived type that adds nothing needs none.
/// Getters, setters and operations are methods, or lambdas without captures that take the object first.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over the members of a described base. `Component` itself need not be named.
    template <class Parent>
    Type& Base() {
        if constexpr (std::is_base_of_v<Object, T>)
            _info.Inherit(TypeOf<Parent>(), nullptr);
        else
            _info.Inherit(TypeOf<Parent>(), [](void* self) -> void* { return static_cast<Parent*>(&Self(self)); });
        return *this;
    }

    /// Authored: loaded, copied with its object, and open to calls, animation and the driver.
    template <class F, class Holder>
    Type& Field(std::string_view name, F Holder::*field) {
        using Pointer = F Holder::*;
        Member& member = Add(name, Member::Kind::Field);
        SetGetter(member, field);
        member.setter = member.getter;
        member.check = Detail::CheckArguments<std::tuple<F>>;
        member.apply = [](const Member::Bound& bound, void* self, const Value* value, Reader& reader) {
            FromValue(*value, Self(self).*Detail::Load<Pointer>(bound), reader);
        };
        return *this;
    }

    /// An authored field behind accessors. While loading, the setter runs before the object's life has begun.
    template <class Getter, class Setter>
    Type& Field(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter, setter);
        _info.members.back().kind = Member::Kind::Field;
        return *this;
    }

    /// Worth reading, but neither authored nor copied. The getter may also be a data member.
    template <class Getter>
    Type& Property(std::string_view name, Getter getter) {
        SetGetter(Add(name, Member::Kind::Property), getter);
        return *this;
    }

    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter);
        SetCall(_info.members.back(), setter);
        return *this;
    }

    /// Open to editor events and the driver. Name it again for each overload. Its result is dropped.
    template <class Call>
    Type& Operation(std::string_view name, Call call) {
        SetCall(Add(name, Member::Kind::Operation), call);
        return *this;
    }

    /// The text field that serves as the id of a record written in place.
    Type& IdField(std::string_view name) {
        _info.idField = name;
        return *this;
    }

    /// A value that is no record stands for this one field.
    Type& Shorthand(std::string_view field) {
        _info.shorthand = field;
        return *this;
    }

    /// A list stands for the fields in order.
    Type& Positional() {
        _info.positional = true;
        return *this;
    }

private:
    static T& Self(void* self) {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T&>(*static_cast<Object*>(self));
        else
            return *static_cast<T*>(self);
    }

    Member& Add(std::string_view name, Member::Kind kind) {
        Detail::AddMember(_info, name, kind);
        return _info.members.back();
    }

    template <class Getter>
    static void SetGetter(Member& member, Getter getter) {
        member.getter = Detail::Store(getter);
        member.get = [](const Member::Bound& bound, void* self) {
            return ToValue(std::invoke(Detail::Load<Getter>(bound), Self(self)));
        };
    }

    template <class Call>
    static void SetCall(Member& member, Call call) {
        using Arguments = typename Detail::Signature<Call>::Arguments;
        member.arity = std::tuple_size_v<Arguments>;
        member.setter = Detail::Store(call);
        member.check = Detail::CheckArguments<Arguments>;
        member.apply = [](const Member::Bound& bound, void* self, const Value* values, Reader& reader) {
            auto arguments = Detail::ReadArguments<Arguments>(values, reader);
            std::apply([&](auto&... each) { std::invoke(Detail::Load<Call>(bound), Self(self), each...); }, arguments);
        };
    }

    TypeInfo& _info;
};

namespace Detail {

template <class T>
struct Description {
    TypeInfo info;

    Description() {
        info.name = BareName(typeid(T));
        Type<T> type(info);
        if constexpr (requires { T::Describe(type); })
            T::Describe(type);
        else
            type.template Base<std::remove_pointer_t<decltype(DescribedBase(&T::Describe))>>();
        if constexpr (requires { typename T::DescribedRoot; }) {
            if constexpr (!std::same_as<T, typename T::DescribedRoot>)
                type.template Base<typename T::DescribedRoot>();
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            info.wanted = Wanted::Of<T>();
            if constexpr (std::is_default_constructible_v<T>)
                info.create = []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); };
        }
    }
};

} // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    return Service<Detail::Description<T>>().info;
}

/// A plain record with a `Describe`.
template <class T>
requires(requires { &T::Describe; } && !std::is_base_of_v<Object, T>) struct Codec<T> {
    static void Read(const Value& value, T& target, Reader& reader) { TypeOf<T>().ReadFields(value, &target, reader); }
    static Value Write(const T& source) { return TypeOf<T>().WriteFields(&source); }
};

/// The components and assets that content may name.
class Types {
public:
    /// Under its bare name, unless another is given. Add an abstract base too if calls name it.
    template <class T>
    Types& Add(std::string_view name = {}) {
        Insert(typeid(T), name, TypeOf<T>);
        return *this;
    }

    /// Null when unknown.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const Object& object) const;
    /// Throws when unknown.
    const TypeInfo& Get(std::string_view name) const;
    /// The name that content knows the object's type by.
    std::string NameOf(const Object& object) const;

private:
    using Describer = const TypeInfo& (*)();

    void Insert(const std::type_info& type, std::string_view name, Describer describer);

    std::map<std::string, Describer, std::less<>> _byName;
    std::map<std::string_view, std::string> _nameOfType;
};

/// Splits "Type.member" at its last dot and finds the type. Throws when that fails.
std::pair<const TypeInfo&, std::string> SplitMember(std::string_view qualified);

} // namespace Engine
