#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace Engine {

/// How game code fails. It travels up to the engine's call, which logs it; the frame goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& text) : std::runtime_error(text) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::format(format, first, rest...)) {}
};

} // namespace Engine
