#pragma once

#include "engine/core/Codec.h"

namespace Engine {

/// Walks a save file one step at a time, in its written order: for layouts that none of our types describes.
/// A step that does not fit what stands there throws, naming the file and the key.
class StepwiseJsonReader {
public:
    /// Throws when the file cannot be read or is no JSON object.
    explicit StepwiseJsonReader(std::string path);
    StepwiseJsonReader(const StepwiseJsonReader&) = delete;

    /// To the entry of a top-level key. False when the file has none.
    bool GotoKey(const std::string& key);
    /// Stops at the entry's "value". Unless ignored, gives the type that the member before it names.
    std::string ReadTypePrefix(bool ignoreType);

    // Each start is false for null, which it passes over. Each end passes over what was left unread.
    bool StartReadObjectCustom() { return Open(Value::Kind::Record); }
    void EndReadObjectCustom() { Close(Value::Kind::Record); }
    bool StartReadCollectionCustom() { return Open(Value::Kind::List); }
    void EndReadCollectionCustom() { Close(Value::Kind::List); }

    /// True when an item follows.
    bool StartReadCollectionItemCustom() { return Advance(Value::Kind::List); }
    /// True when the array ends after this item.
    bool EndReadCollectionItemCustom() { return IsAtEnd(Value::Kind::List); }

    // A map is an object whose names are read as values.
    bool StartReadDictionnaryKeyCustom();
    void EndReadDictionnaryKeyCustom() { Skip(); }
    void StartReadDictionnaryValueCustom();
    bool EndReadDictionnaryValueCustom() { return IsAtEnd(Value::Kind::Record); }

    /// The name of the object's next property, stopping at its value; none after the last.
    std::optional<std::string> NextProperty();
    void Skip() { _next = nullptr; }

    /// Null reads as an empty text.
    template <class T>
    T Read() {
        T result{};
        const Value& value = Take();
        try {
            if (Reader reader; !(std::same_as<T, std::string> && value.IsNull()))
                FromValue(value, result, reader);
        } catch (const Error& failure) {
            Fail(failure.what());
        }
        return result;
    }

    /// The value of the object's next property, whatever its name.
    template <class T>
    T ReadProperty() {
        if (!NextProperty())
            Fail("a property is missing");
        return Read<T>();
    }

private:
    struct Level {
        const Value* container;
        std::size_t entered = 0; // how many of its items
    };

    [[noreturn]] void Fail(std::string_view problem) const;
    const Value& Take();
    Level& Innermost(Value::Kind kind);
    bool Open(Value::Kind kind);
    void Close(Value::Kind kind);
    bool IsAtEnd(Value::Kind kind);
    bool Advance(Value::Kind kind);

    std::string _path, _key;
    Value _file, _mapKey;
    std::vector<Level> _levels;
    const Value* _next = nullptr; // what the reader stands at
};

} // namespace Engine
