#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <limits>
#include <map>
#include <optional>

namespace Engine {

/// A mistake at a place inside a value, such as `_nodes[2].Item`.
class PlacedError : public Error {
public:
    PlacedError(std::string where, std::string what);

    /// Throws the failure again, one key or index further out.
    [[noreturn]] static void Rethrow(const Error& failure, std::string_view key);
    [[noreturn]] static void Rethrow(const Error& failure, std::size_t index);

    std::string place, problem;
};

/// Runs `step`, adding the key or index to the place of any failure.
template <class Key, class Step>
void Within(const Key& key, Step&& step) {
    try {
        step();
    } catch (const Error& failure) {
        PlacedError::Rethrow(failure, key);
    }
}

/// Says what references mean while a value is read. This one knows only those made in memory.
class Reader {
public:
    virtual ~Reader() = default;
    virtual Handle Reference(const Value& value, const Wanted& wanted);
    /// Saves skip keys that a type no longer has; content does not.
    virtual bool SkipsUnknownKeys() const { return false; }

protected:
    /// Throws unless the object is, or has, what is wanted.
    static Handle Narrowed(Object& object, const Wanted& wanted);
};

/// How a C++ type reads from and writes to a `Value`. `Describe.h` adds every type that has a `Describe`.
template <class T>
struct Codec;

template <class T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

template <class T>
void FromValue(const Value& value, T& target, Reader& reader) {
    Codec<T>::Read(value, target, reader);
}

template <class T>
struct PlainCodec {
    static void Read(const Value& value, T& target, Reader&);
    static Value Write(const T& source);
};

// A vector is a list, in which a Vec3 may leave out z to keep it; a rectangle is [x, y, width, height];
// a colour is "#rrggbb", "#rrggbbaa" or four numbers.
template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

template <OneOf<bool, float, double, std::string, Vec2, Vec3, Vec4, Rect, Color, Color32, Value> T>
struct Codec<T> : PlainCodec<T> {};

std::int64_t ReadInteger(const Value& value, std::int64_t lowest, std::uint64_t highest);

template <std::integral T>
requires(!std::same_as<T, bool>) struct Codec<T> {
    static void Read(const Value& value, T& target, Reader&) {
        target = static_cast<T>(ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Value Write(T source) { return static_cast<std::int64_t>(source); }
};

/// A name, a number, or for flags a list of those.
int ReadEnum(const Value& value, std::span<const std::string_view> names);

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Value& value, T& target, Reader&) {
        target = static_cast<T>(ReadEnum(value, EnumNames<T>()));
    }
    static Value Write(T source) {
        const std::string_view name = EnumName(source);
        return name.empty() ? Value(static_cast<int>(source)) : Value(std::string(name));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& target, Reader& reader) {
        target = Ref<T>::FromHandle(value.IsNull() ? Handle{} : reader.Reference(value, Wanted::Of<T>()));
    }
    static Value Write(const Ref<T>& source) { return source.GetHandle(); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& target, Reader& reader) {
        if (value.IsNull())
            target.reset();
        else
            FromValue(value, target.emplace(), reader);
    }
    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& target, Reader& reader) {
        std::vector<T> items;
        items.reserve(value.AsList().size());
        for (std::size_t i = 0; i < value.Size(); ++i) {
            T item{};
            Within(i, [&] { FromValue(value[i], item, reader); });
            items.push_back(std::move(item));
        }
        target = std::move(items);
    }
    static Value Write(const std::vector<T>& source) {
        Value list = Value::List();
        for (const auto& item : source)
            list.Append(ToValue<T>(item));
        return list;
    }
};

/// A record whose keys are free, kept in their written order.
template <class T>
using OrderedMap = std::vector<std::pair<std::string, T>>;

template <class Map, class T>
struct MapCodec {
    static void Read(const Value& value, Map& target, Reader& reader) {
        Map items;
        for (std::size_t i = 0; i < value.Keys().size(); ++i) {
            T item{};
            Within(value.Keys()[i], [&] { FromValue(value[i], item, reader); });
            items.insert(items.end(), {value.Keys()[i], std::move(item)});
        }
        target = std::move(items);
    }
    static Value Write(const Map& source) {
        Value record = Value::Record();
        for (const auto& [key, item] : source)
            record.Set(key, ToValue(item));
        return record;
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> : MapCodec<std::map<std::string, T, Less>, T> {};

template <class T>
struct Codec<OrderedMap<T>> : MapCodec<OrderedMap<T>, T> {};

} // namespace Engine
