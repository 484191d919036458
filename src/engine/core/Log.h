#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

/// Entries may hold `<b>` and `<color=...>` mark-up. With one argument the text is taken as it stands.
namespace Log {

void Write(LogLevel level, std::string_view text);
void SetSink(std::function<void(LogLevel, std::string_view)> sink);

/// Logs a failure under the name of the object that it came from, when there is one.
void Failure(const Object* source, const std::exception& failure);
/// The line that `Failure` logs.
std::string FailureText(const Object* source, const std::exception& failure);

template <LogLevel Level>
struct Writer {
    void operator()(std::string_view text) const { Write(Level, text); }

    template <class First, class... Rest>
    void operator()(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        Write(Level, fmt::format(format, first, rest...));
    }
};

inline constexpr Writer<LogLevel::Info> Info;
inline constexpr Writer<LogLevel::Warning> Warning;
inline constexpr Writer<LogLevel::Error> Error;

} // namespace Log

/// How the engine calls game code: a failure is logged and goes no further. False when it failed.
template <class Call>
bool Guarded(const Object* source, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        Log::Failure(source, failure);
        return false;
    }
}

} // namespace Engine
