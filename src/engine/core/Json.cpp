// The text form of Value: the one file that uses the JSON library.

#include "engine/core/Error.h"
#include "engine/core/Value.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {

using Json = nlohmann::json;

// Builds a Value from the parser's callbacks without recursion. Containers not yet closed wait in
// _open, the innermost last; each finished value goes into that one, or becomes the result when
// none is open. For {"a":[1]} the record opens, "a" is noted, the list opens and takes 1, then
// closes into the record, which closes into result.
class Value::Builder final : public Json::json_sax_t {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // The parser reports integers without a minus sign here. Those above INT64_MAX, such as
        // 9223372036854775808, become doubles and may lose their last digits.
        return number <= INT64_MAX ? Add(static_cast<std::int64_t>(number)) : Add(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Record()); }
    bool start_array(std::size_t) override { return Open(List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // The key comes before its value, which Add or Close appends to _items later, so keys and
        // items pair up by index.
        _open.back()._keys.push_back(std::move(name));
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& failure) override {
        const std::string_view text = failure.what();
        // Drops the library's bracketed error tag and keeps at most 200 characters of the message.
        throw Error("bad JSON: {}", text.substr(text.find("] ") + 2, 200));
    }

    Value result;

private:
    // Everything that walks a value recurses, so its depth is bounded here, once.
    static constexpr std::size_t MaxDepth = 200;

    bool Add(Value value) {
        if (_open.empty())
            result = std::move(value);
        else
            _open.back()._items.push_back(std::move(value));
        return true;
    }

    bool Open(Value value) {
        // 200 containers may be open at once; the 201st throws.
        if (_open.size() == MaxDepth)
            throw Error("bad JSON: nested more than {} deep, starting at {}", MaxDepth, Place());
        _open.push_back(std::move(value));
        return true;
    }

    bool Close() {
        Value value = std::move(_open.back());
        // The container must leave the stack before Add runs, so that Add finds its parent at the
        // back.
        _open.pop_back();
        return Add(std::move(value));
    }

    // Names the outermost five levels, so at least five must be open, as they are at MaxDepth. A
    // list shows how many items it has finished, which is the index of the one being read:
    // {"a":[7,{"b": begins as a[1].b.
    std::string Place() const {
        std::string place;
        for (std::size_t i = 0; i < 5; ++i)
            place += _open[i].IsList() ? fmt::format("[{}]", _open[i].Size()) : (i ? "." : "") + _open[i]._keys.back();
        return place;
    }

    std::vector<Value> _open;
};

Value Value::Parse(std::string_view json) {
    Builder builder;
    Json::sax_parse(json, static_cast<Json::json_sax_t*>(&builder));
    return std::move(builder.result);
}

std::string Value::Dump(bool indented) const {
    return Dump(indented, 0);
}

std::string Value::Dump(bool indented, int level) const {
    std::string out;
    // A depth of -1 stands for compact output and is passed down unchanged, so no level breaks
    // lines or puts a space after a colon.
    DumpTo(out, indented ? level : -1);
    return out;
}

void Value::DumpTo(std::string& out, int depth) const {
    // Broken UTF-8 is replaced: written as it stands, it would make the whole file unreadable.
    const auto quote = [&](const std::string& text) {
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    const auto breakLine = [&](int level) {
        // Without items there is no break, so an empty list stays [] when indented too.
        if (depth >= 0 && !_items.empty())
            out.append("\n").append(static_cast<std::size_t>(level) * 2, ' ');
    };
    switch (_kind) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += _integer ? "true" : "false"; break;
    case Kind::Integer: out += std::to_string(_integer); break;
    case Kind::Text: quote(_text); break;
    case Kind::Number:
        // JSON has no way to write NaN or infinity, so these read back as null.
        if (!std::isfinite(_number))
            out += "null";
        else
            out += _single ? fmt::format("{}", static_cast<float>(_number)) : fmt::format("{}", _number);
        break;
    case Kind::Reference:
        // A reference is written as its object's name, or as null once the object is gone.
        if (const Object* object = _reference.Get())
            quote(object->Name());
        else
            out += "null";
        break;
    case Kind::List:
    case Kind::Record:
        out += IsList() ? '[' : '{';
        for (std::size_t i = 0; i < _items.size(); ++i) {
            out += i ? "," : "";
            breakLine(depth + 1);
            if (IsRecord()) {
                quote(_keys[i]);
                out += depth < 0 ? ":" : ": ";
            }
            _items[i].DumpTo(out, depth < 0 ? depth : depth + 1);
        }
        breakLine(depth);
        out += IsList() ? ']' : '}';
        break;
    }
}

} // namespace Engine
