/*
 * Converts numbers, vectors, colours, enums and text between a `Value` and their C++ types,
 * refusing input of the wrong shape or range with an `Error`. In nested data `Within` catches that
 * error, and `PlacedError::Rethrow` adds one step of the path at each level on the way out.
 * `PlainCodec` picks its conversion by type at compile time.
 */
#include "engine/core/Codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

float ReadFloat(const Value& value) {
    const double number = value.AsNumber();
    // Infinities and NaN pass through; only a finite number beyond float's range is refused, since
    // converting it would be undefined.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
        throw Error("{} is too large", number);
    return static_cast<float>(number);
}

template <int Size>
void ReadNumbers(const Value& value, glm::vec<Size, float>& target, std::size_t fewest = Size) {
    // Components beyond a shorter list keep what `target` held, which is how a colour of three
    // numbers keeps the alpha of 1 set in `ReadColor`.
    if (!value.IsList() || value.Size() < fewest || value.Size() > Size)
        throw Error("expected a list of {} numbers", Size);
    for (std::size_t i = 0; i < value.Size(); ++i)
        target[static_cast<int>(i)] = ReadFloat(value[i]);
}

template <int Size>
Value WriteNumbers(glm::vec<Size, float> source) {
    Value list = Value::List();
    for (int i = 0; i < Size; ++i)
        list.Append(source[i]);
    return list;
}

Color ReadColor(const Value& value) {
    if (value.IsList()) {
        Vec4 channels(1);
        ReadNumbers(value, channels, 3);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    const std::string& text = value.AsText();
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length test comes first so that `text[0]` exists, and parsing has to reach `end`, which
    // refuses any character that is not a hex digit.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw Error(R"(expected a colour like "#rrggbb", found "{}")", text);
    // Without alpha the colour is opaque: "#ff8000" gives 0xff8000, then 0xff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return ToColor({byte(24), byte(16), byte(8), byte(0)});
}

/// As text when that loses nothing.
Value WriteColor(Color color) {
    // A colour that changes on the way to bytes and back is written as four numbers. Otherwise it
    // is text, with alpha left out at 255: bytes 255, 128, 0, 255 give "#ff8000".
    const Color32 bytes = ToColor32(color);
    if (ToColor(bytes) != color)
        return WriteNumbers(Vec4(color.r, color.g, color.b, color.a));
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b) +
           (bytes.a == 255 ? "" : fmt::format("{:02x}", bytes.a));
}

} // namespace

PlacedError::PlacedError(std::string where, std::string what)
    : Error("{}: {}", where, what), place(std::move(where)), problem(std::move(what)) {}

void PlacedError::Rethrow(const Error& failure, std::string_view key) {
    const auto* inner = dynamic_cast<const PlacedError*>(&failure);
    if (!inner)
        throw PlacedError(std::string(key), failure.what());
    // Passes on `problem` and not `what()`, which already holds the old place. An error at `Item`
    // becomes `[2].Item` after index 2 and `_nodes[2].Item` after the key `_nodes`, with no dot
    // before a bracket.
    throw PlacedError(fmt::format("{}{}{}", key, inner->place.starts_with('[') ? "" : ".", inner->place),
                      inner->problem);
}

void PlacedError::Rethrow(const Error& failure, std::size_t index) {
    Rethrow(failure, fmt::format("[{}]", index));
}

Handle Reader::Reference(const Value& value, const Wanted& wanted) {
    Object* object = value.AsReference().Get();
    // A reference to no object reads as an empty handle and is no error.
    return object ? Narrowed(*object, wanted) : Handle{};
}

Handle Reader::Narrowed(Object& object, const Wanted& wanted) {
    if (const Object* narrowed = object.Narrow(wanted))
        return narrowed->GetHandle();
    throw Error("\"{}\" is no {} and has none", object.Name(), BareName(*wanted.type));
}

std::int64_t ReadInteger(const Value& value, std::int64_t lowest, std::uint64_t highest) {
    const std::int64_t number = value.AsInteger();
    // Only a positive number is compared as unsigned, since a negative one would turn huge. For a
    // `std::uint8_t`, 300 fails against 255 and -1 against the lowest, 0.
    if (number < lowest || (number > 0 && static_cast<std::uint64_t>(number) > highest))
        throw Error("{} is out of range", number);
    return number;
}

// A name's value is its position in `names`, where an empty entry stands for a value without a
// name. Given the names "", "A", "B", "", "C", the list ["A", "C"] reads as 1 | 4 = 5, and an
// empty list as 0.
int ReadEnum(const Value& value, std::span<const std::string_view> names) {
    if (value.IsList()) {
        int flags = 0;
        for (const Value& item : value.AsList())
            flags |= ReadEnum(item, names);
        return flags;
    }
    // The enum's `Codec` writes a value without a name as a number, so numbers are taken without a
    // look at `names`.
    if (value.IsNumber())
        return static_cast<int>(ReadInteger(value, INT32_MIN, INT32_MAX));
    const auto found = std::find(names.begin(), names.end(), value.AsText());
    if (found != names.end() && !found->empty())
        return static_cast<int>(found - names.begin());
    std::string choices;
    for (const std::string_view name : names)
        if (!name.empty())
            choices.append(choices.empty() ? "" : ", ").append(name);
    throw Error("\"{}\" is not one of {}", value.AsText(), choices);
}

template <class T>
void PlainCodec<T>::Read(const Value& value, T& target, Reader&) {
    if constexpr (std::same_as<T, bool>) {
        target = value.AsBool();
    } else if constexpr (std::same_as<T, float>) {
        target = ReadFloat(value);
    } else if constexpr (std::same_as<T, double>) {
        target = value.AsNumber();
    } else if constexpr (std::same_as<T, std::string>) {
        target = value.IsNull() ? std::string() : value.AsText();
    } else if constexpr (std::same_as<T, Vec3>) {
        ReadNumbers(value, target, 2);
    } else if constexpr (OneOf<T, Vec2, Vec4>) {
        ReadNumbers(value, target);
    } else if constexpr (std::same_as<T, Rect>) {
        Vec4 numbers(0);
        ReadNumbers(value, numbers);
        target = {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::same_as<T, Color>) {
        target = ReadColor(value);
    } else if constexpr (std::same_as<T, Color32>) {
        target = ToColor32(ReadColor(value));
    } else {
        target = value;
    }
}

template <class T>
Value PlainCodec<T>::Write(const T& source) {
    if constexpr (OneOf<T, Vec2, Vec3, Vec4>)
        return WriteNumbers(source);
    else if constexpr (std::same_as<T, Rect>)
        return WriteNumbers(Vec4(source.x, source.y, source.width, source.height));
    else if constexpr (std::same_as<T, Color>)
        return WriteColor(source);
    else if constexpr (std::same_as<T, Color32>)
        return WriteColor(ToColor(source));
    else
        return source;
}

// The header only declares `Read` and `Write`, so a type added to its list needs a line here to
// link.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;
template struct PlainCodec<Color32>;
template struct PlainCodec<Value>;

} // namespace Engine
