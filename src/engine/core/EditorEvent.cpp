#include "engine/core/EditorEvent.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

namespace {

// Events that raise one another for ever must not overflow the stack.
constexpr int DeepestNesting = 300;

/// Shared by the raises that are on the stack together.
struct Nesting {
    int depth = 0;
    bool brokenOff = false;
};

class NestedRaise {
public:
    NestedRaise() { ++_nesting.depth; }
    NestedRaise(const NestedRaise&) = delete;
    ~NestedRaise() {
        if (--_nesting.depth == 0)
            _nesting.brokenOff = false;
    }

    /// Throws at the raise that goes too deep. No call is made after that until all the raises have returned.
    bool MayCall() {
        if (_nesting.depth > DeepestNesting && !std::exchange(_nesting.brokenOff, true))
            throw Error("Editor events raise one another without end");
        return !_nesting.brokenOff;
    }

private:
    Nesting& _nesting = Service<Nesting>();
};

} // namespace

struct EditorEventBase::Call {
    Handle target;
    std::string name;                      // as written: "Type.member"
    BoundCall bound;                       // with the written arguments, or with none
    std::vector<const Member*> forwarding; // overloads that may take the event's own arguments

    static Call Read(const Value& record, std::size_t argumentCount, Reader& reader) {
        for (const std::string& key : record.Keys())
            if (key != "target" && key != "call" && key != "with")
                throw PlacedError(key, "a call has no such key");
        Call call;
        call.name = record.At("call").AsText();
        const auto split = SplitMember(call.name);
        const TypeInfo& type = split.first;
        const Value& target = record.At("target");
        Within("target", [&] { call.target = reader.Reference(target, type.wanted); });

        const Value* with = record.Find("with");
        bool takesNone = false;
        for (const Member& member : type.members) {
            if (with || member.name != split.second || !member.apply)
                continue;
            if (member.arity == 0)
                takesNone = true;
            else if (member.arity == argumentCount)
                call.forwarding.push_back(&member);
        }
        if (call.forwarding.empty() || takesNone)
            call.bound = type.Bind(split.second, with, reader);
        return call;
    }

    void Run(Object& object, std::span<const Value> arguments) const {
        Reader reader;
        for (const Member* member : forwarding) {
            const bool isLastResort = member == forwarding.back() && !bound.member;
            if (isLastResort || Accepts(*member, arguments))
                return member->Apply(object, arguments.data(), reader);
        }
        bound.Run(object);
    }

    static bool Accepts(const Member& member, std::span<const Value> arguments) {
        try {
            Reader reader;
            member.check(arguments.data(), reader);
            return true;
        } catch (const Error&) {
            return false;
        }
    }
};

void EditorEventBase::Read(const Value& value, std::size_t argumentCount, Reader& reader) {
    std::vector<Call> calls;
    for (std::size_t i = 0; i < value.AsList().size(); ++i)
        Within(i, [&] { calls.push_back(Call::Read(value[i], argumentCount, reader)); });
    _calls = calls.empty() ? nullptr : std::make_shared<const std::vector<Call>>(std::move(calls));
}

Value EditorEventBase::Write() const {
    Value list = Value::List();
    if (!_calls)
        return list;
    for (const Call& call : *_calls) {
        Value record = Value::Record();
        record.Set("target", call.target).Set("call", call.name);
        if (const Value& arguments = call.bound.arguments; arguments.Size() > 0)
            record.Set("with", arguments.Size() == 1 ? arguments[0] : arguments);
        list.Append(std::move(record));
    }
    return list;
}

void EditorEventBase::Dispatch(std::span<const Value> arguments) const {
    const auto calls = _calls; // a call may replace the list
    NestedRaise raise;
    for (const Call& call : *calls)
        if (Object* target = call.target.Get(); target && raise.MayCall())
            Guarded(target, [&] { call.Run(*target, arguments); }); // a call that fails keeps none of the others back
}

} // namespace Engine
