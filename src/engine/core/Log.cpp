#include "engine/core/Log.h"

#include "engine/core/Object.h"

namespace Engine::Log {

void Write(LogLevel level, std::string_view text) {
    Context& context = Context::Current();
    if (context.logSink)
        context.logSink(level, text);
}

void SetSink(std::function<void(LogLevel, std::string_view)> sink) {
    Context::Current().logSink = std::move(sink);
}

void Failure(const Object* source, const std::exception& failure) {
    Write(LogLevel::Error, FailureText(source, failure));
}

std::string FailureText(const Object* source, const std::exception& failure) {
    return source && !source->Name().empty() ? fmt::format("{}: {}", source->Name(), failure.what()) : failure.what();
}

} // namespace Engine::Log
