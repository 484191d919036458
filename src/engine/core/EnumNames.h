#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace Engine {

namespace Detail {

template <auto Enumerator>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__; // "... Enumerator = Space::Kind::Name; ..." or "... = (Kind)7]"
    text.remove_prefix(text.find("Enumerator = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class Enum, std::size_t... Numbers>
constexpr auto EnumeratorNames(std::index_sequence<Numbers...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Numbers)>()...};
}

} // namespace Detail

/// The names of an `enum class`, by value from 0 to 63; empty where a value has none.
template <class Enum>
std::span<const std::string_view> EnumNames() {
    static constexpr auto names = Detail::EnumeratorNames<Enum>(std::make_index_sequence<64>());
    return names;
}

template <class Enum>
std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>().size() ? EnumNames<Enum>()[index] : std::string_view();
}

} // namespace Engine
