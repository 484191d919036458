#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A JSON value whose records keep their written order; in memory it can also be a reference to an object.
/// Asking for the wrong kind throws.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, List, Record, Reference };

    Value();
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    Value(Handle reference);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value List();
    static Value Record();

    /// Throws, with the line and column, on anything but one JSON value of reasonable depth.
    static Value Parse(std::string_view json);
    /// JSON text: one line, or indented. A reference is written as its object's name.
    std::string Dump(bool indented = false) const;
    /// Indented as it would be `level` records deep.
    std::string Dump(bool indented, int level) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsRecord() const { return _kind == Kind::Record; }
    bool IsReference() const { return _kind == Kind::Reference; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    Handle AsReference() const;
    const std::vector<Value>& AsList() const;
    /// A record's keys; key `i` goes with `(*this)[i]`.
    const std::vector<std::string>& Keys() const;

    /// The items of a list or the values of a record; none for other kinds.
    std::size_t Size() const { return _items.size(); }
    const Value& operator[](std::size_t index) const { return _items[index]; }
    Value& operator[](std::size_t index) { return _items[index]; }

    /// Null when this is no record or lacks the key.
    const Value* Find(std::string_view key) const;
    /// Throws when the key is missing.
    const Value& At(std::string_view key) const;
    /// Replaces or appends.
    Value& Set(std::string_view key, Value value);
    bool Erase(std::string_view key);
    Value& Append(Value item);
    /// Of a key that a record holds more than once, as parsed text may, keeps the first place and the last value.
    void KeepLastValues();

    /// Numbers compare by value, at single precision when either came from a float.
    bool operator==(const Value& other) const;

private:
    class Builder;
    void Expect(Kind kind) const;
    void DumpTo(std::string& out, int depth) const;

    Kind _kind = Kind::Null;
    bool _single = false;
    std::int64_t _integer = 0;
    double _number = 0;
    Handle _reference;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Value> _items;
};

} // namespace Engine
