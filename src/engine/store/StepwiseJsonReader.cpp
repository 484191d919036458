/*
 * Parses a whole save file at once, then hands out its values through a cursor. `_next` points at
 * the value to be read, and `_levels` stacks the open containers with how many items of each were
 * entered. GotoKey comes first; starts and ends must then pair up, innermost first.
 */
#include "engine/store/StepwiseJsonReader.h"

#include "engine/host/Files.h"
#include "engine/host/Host.h"

#include <utility>

namespace Engine {

using Kind = Value::Kind;

namespace {

const char* NameOf(Kind kind) {
    return kind == Kind::List ? "an array" : "an object";
}

} // namespace

StepwiseJsonReader::StepwiseJsonReader(std::string path) : _path(std::move(path)) {
    const std::string text = GetHost().GetFiles().Read(_path);
    try {
        _file = Value::Parse(text);
    } catch (const Error& failure) {
        Fail(failure.what());
    }
    if (!_file.IsRecord())
        Fail("expected an object");
}

bool StepwiseJsonReader::GotoKey(const std::string& key) {
    _key = key;
    _levels.clear();
    _next = _file.Find(key);
    return _next != nullptr;
}

// Leaves the entry open, for EndReadObjectCustom to close. In `{"type": "int", "value": 5}` it
// gives "int" and stops at 5; members after "value" are not looked at.
std::string StepwiseJsonReader::ReadTypePrefix(bool ignoreType) {
    if (!StartReadObjectCustom())
        Fail("the entry is null");
    std::string type;
    while (const auto name = NextProperty()) {
        if (name == "value")
            return type;
        if (!ignoreType)
            type = Read<std::string>();
    }
    Fail("\"value\" is missing");
}

bool StepwiseJsonReader::StartReadDictionnaryKeyCustom() {
    const auto name = NextProperty();
    // The name is kept in a member because `_next` needs something lasting to point at.
    if (name)
        _next = &(_mapKey = *name);
    return name.has_value();
}

void StepwiseJsonReader::StartReadDictionnaryValueCustom() {
    const Level& level = Innermost(Kind::Record);
    if (level.entered == 0)
        Fail("no key was read");
    // Goes back to the entry whose key was just read, without entering another.
    _next = &(*level.container)[level.entered - 1];
}

std::optional<std::string> StepwiseJsonReader::NextProperty() {
    if (!Advance(Kind::Record))
        return std::nullopt;
    return _levels.back().container->Keys()[_levels.back().entered - 1];
}

void StepwiseJsonReader::Fail(std::string_view problem) const {
    throw Error("{}: {}{}", _path, _key.empty() ? "" : _key + ": ", problem);
}

const Value& StepwiseJsonReader::Take() {
    if (!_next)
        Fail("there is no value to read");
    // Clears the cursor, so a value can be taken only once.
    return *std::exchange(_next, nullptr);
}

StepwiseJsonReader::Level& StepwiseJsonReader::Innermost(Kind kind) {
    if (_levels.empty() || _levels.back().container->GetKind() != kind)
        Fail(fmt::format("this is not inside {}", NameOf(kind)));
    return _levels.back();
}

bool StepwiseJsonReader::Open(Kind kind) {
    const Value& value = Take();
    // No level was pushed for a null, so no end call may follow it.
    if (value.IsNull())
        return false;
    if (value.GetKind() != kind)
        Fail(fmt::format("expected {}", NameOf(kind)));
    _levels.push_back({&value});
    return true;
}

void StepwiseJsonReader::Close(Kind kind) {
    Innermost(kind);
    _levels.pop_back();
    Skip();
}

bool StepwiseJsonReader::IsAtEnd(Kind kind) {
    const Level& level = Innermost(kind);
    return level.entered == level.container->Size();
}

bool StepwiseJsonReader::Advance(Kind kind) {
    // `entered` already counts the item stood at: in a list of two it goes 0, 1, 2, and the next
    // call gives false.
    _next = IsAtEnd(kind) ? nullptr : &(*_levels.back().container)[_levels.back().entered++];
    return _next != nullptr;
}

} // namespace Engine
