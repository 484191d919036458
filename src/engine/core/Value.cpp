/*
 * Holds a value of any JSON kind in one flat set of fields, where the kind tells which of them
 * count. Lists and records share the item vector; a record also has a key vector of the same
 * length, so a change to one must be matched in the other. The typed getters go through Expect,
 * which throws on a wrong kind, while Find gives null instead.
 */
#include "engine/core/Value.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Engine {

namespace {

const char* Wording(Value::Kind kind) {
    // Indexed by the number of the kind, so the order must follow that of Kind.
    constexpr const char* words[] = {"null",   "true or false", "a whole number", "a number",
                                     "a text", "a list",        "a record",       "a reference"};
    return words[static_cast<int>(kind)];
}

} // namespace

Value::Value() = default;
Value::Value(bool flag) : _kind(Kind::Bool), _integer(flag) {}
Value::Value(int number) : Value(static_cast<std::int64_t>(number)) {}
// Fills both forms, so that AsNumber and mixed comparisons can read _number for an integer too.
Value::Value(std::int64_t number) : _kind(Kind::Integer), _integer(number), _number(static_cast<double>(number)) {}
Value::Value(float number) : _kind(Kind::Number), _single(true), _number(number) {}
Value::Value(double number) : _kind(Kind::Number), _number(number) {}
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(Handle reference) : _kind(Kind::Reference), _reference(reference) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List() {
    Value list;
    list._kind = Kind::List;
    return list;
}

Value Value::Record() {
    Value record;
    record._kind = Kind::Record;
    return record;
}

void Value::Expect(Kind kind) const {
    if (_kind != kind)
        throw Error("expected {}, found {}", Wording(kind), Wording(_kind));
}

bool Value::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

std::int64_t Value::AsInteger() const {
    // A number without a fraction passes as an integer: 3.0 gives 3, but 3.5 throws. The limit
    // lies just below 2^53, past which a double no longer holds every whole number. NaN and
    // infinity fail these tests and throw as well.
    if (_kind == Kind::Number && std::trunc(_number) == _number && std::abs(_number) < 9e15)
        return static_cast<std::int64_t>(_number);
    Expect(Kind::Integer);
    return _integer;
}

double Value::AsNumber() const {
    if (_kind != Kind::Integer)
        Expect(Kind::Number);
    return _number;
}

const std::string& Value::AsText() const {
    Expect(Kind::Text);
    return _text;
}

Handle Value::AsReference() const {
    Expect(Kind::Reference);
    return _reference;
}

const std::vector<Value>& Value::AsList() const {
    Expect(Kind::List);
    return _items;
}

const std::vector<std::string>& Value::Keys() const {
    Expect(Kind::Record);
    return _keys;
}

// Searches the keys in order, so of repeated ones it finds the first. Other kinds have no keys and
// give null.
const Value* Value::Find(std::string_view key) const {
    const auto found = std::find(_keys.begin(), _keys.end(), key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

const Value& Value::At(std::string_view key) const {
    Expect(Kind::Record);
    if (const Value* value = Find(key))
        return *value;
    throw Error("\"{}\" is missing", key);
}

Value& Value::Set(std::string_view key, Value value) {
    Expect(Kind::Record);
    if (const Value* old = Find(key)) {
        // Find gives a const pointer; its offset leads back to the item that may be changed.
        _items[old - _items.data()] = std::move(value);
    } else {
        _keys.emplace_back(key);
        _items.push_back(std::move(value));
    }
    return *this;
}

bool Value::Erase(std::string_view key) {
    const Value* old = Find(key);
    if (!old)
        return false;
    const auto index = old - _items.data();
    _keys.erase(_keys.begin() + index);
    _items.erase(_items.begin() + index);
    return true;
}

void Value::KeepLastValues() {
    Expect(Kind::Record);
    // Where each key was first: by hash, since a record of a hundred thousand keys must take no longer than their
    // reading, and for a few keys by looking back.
    constexpr std::size_t FewKeys = 8;
    // The views point into _keys, so no key may move until the first pass is over.
    std::unordered_map<std::string_view, std::size_t> first;
    if (_keys.size() > FewKeys)
        first.reserve(_keys.size());
    std::vector<bool> isRepeat;
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        std::size_t at = 0;
        if (_keys.size() > FewKeys)
            at = first.try_emplace(_keys[i], i).first->second;
        else
            while (_keys[at] != _keys[i])
                ++at;
        if (at == i)
            continue;
        // Later values overwrite earlier ones in the first place: a=1, b=2, a=3 becomes a=3, b=2.
        _items[at] = std::move(_items[i]);
        // Sized only at the first repeat, so that an empty vector afterwards means there is
        // nothing to close up.
        isRepeat.resize(_keys.size());
        isRepeat[i] = true;
    }
    if (isRepeat.empty())
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (isRepeat[i])
            continue;
        // Keeps an entry that stays in its place from being moved onto itself.
        if (kept != i) {
            _keys[kept] = std::move(_keys[i]);
            _items[kept] = std::move(_items[i]);
        }
        ++kept;
    }
    _keys.resize(kept);
    _items.resize(kept);
}

Value& Value::Append(Value item) {
    Expect(Kind::List);
    _items.push_back(std::move(item));
    return *this;
}

bool Value::operator==(const Value& other) const {
    // Two integers skip this and are compared exactly below, since large neighbours can round to
    // the same double. With a float on either side both are narrowed, so 0.1f equals 0.1.
    if (IsNumber() && other.IsNumber() && (_kind == Kind::Number || other._kind == Kind::Number))
        return _single || other._single ? static_cast<float>(_number) == static_cast<float>(other._number)
                                        : _number == other._number;
    if (_kind != other._kind || Size() != other.Size())
        return false;
    if (_kind != Kind::Record)
        return _integer == other._integer && _reference == other._reference && _text == other._text &&
               _items == other._items;
    // The order of keys does not count. As the sizes match, looking up one side's keys in the
    // other is enough when no key is repeated.
    for (std::size_t i = 0; i < Size(); ++i) {
        const Value* theirs = other.Find(_keys[i]);
        if (!theirs || !(*theirs == _items[i]))
            return false;
    }
    return true;
}

} // namespace Engine
