#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace Engine {

namespace {

void* Upcast(const Member& member, void* self) {
    for (auto upcast = member.upcasts.rbegin(); upcast != member.upcasts.rend(); ++upcast)
        self = (*upcast)(self);
    return self;
}

const Member* FindField(const TypeInfo& type, std::string_view name) {
    for (const Member& member : type.members)
        if (member.kind == Member::Kind::Field && member.name == name)
            return &member;
    return nullptr;
}

} // namespace

Value Member::Get(const void* self) const {
    if (!get)
        throw Error("{} has no value", name);
    return get(getter, Upcast(*this, const_cast<void*>(self)));
}

void Member::Apply(void* self, const Value* arguments, Reader& reader) const {
    if (!apply)
        throw Error("{} cannot be set", name);
    apply(setter, Upcast(*this, self), arguments, reader);
}

void BoundCall::Run(Object& target) const {
    Reader reader;
    member->Apply(target, arguments.AsList().data(), reader);
}

const Member* TypeInfo::FindMember(std::string_view member) const {
    const auto found = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == member; });
    return found == members.end() ? nullptr : &*found;
}

BoundCall TypeInfo::Bind(std::string_view member, const Value* with, Reader& reader) const {
    std::string reason = FindMember(member) ? "it takes other arguments" : "there is no such operation";
    for (const Member& candidate : members) {
        if (candidate.name != member || !candidate.apply)
            continue;
        const bool several = with && with->IsList() && candidate.arity > 1 && candidate.arity == with->Size();
        if (!several && candidate.arity != (with ? 1u : 0u))
            continue;
        try {
            Value arguments = candidate.check(several ? &(*with)[0] : with, reader);
            // Checking fills in what a field's value left out, such as z; the field itself must keep that.
            if (candidate.kind == Member::Kind::Field && with->IsList() && arguments[0].Size() > with->Size())
                arguments[0] = *with;
            return {&candidate, std::move(arguments)};
        } catch (const Error& failure) {
            reason = failure.what();
        }
    }
    throw Error("cannot call {}.{}: {}", name, member, reason);
}

void TypeInfo::ReadFields(const Value& value, void* self, Reader& reader,
                          std::span<const std::string_view> skipped) const {
    if (!value.IsRecord() && !shorthand.empty())
        return FindField(*this, shorthand)->Apply(self, &value, reader);
    if (value.IsList() && positional) {
        if (value.Size() > members.size())
            throw Error("expected at most {} values", members.size());
        for (std::size_t i = 0; i < value.Size(); ++i)
            Within(i, [&] { members[i].Apply(self, &value[i], reader); });
        return;
    }
    for (std::size_t i = 0; i < value.Keys().size(); ++i) {
        const std::string& key = value.Keys()[i];
        Within(key, [&] {
            if (const Member* field = FindField(*this, key))
                field->Apply(self, &value[i], reader);
            else if (!reader.SkipsUnknownKeys() && std::find(skipped.begin(), skipped.end(), key) == skipped.end())
                throw Error("{} has no such field", name);
        });
    }
}

Value TypeInfo::WriteFields(const void* self) const {
    Value record = Value::Record();
    for (const Member& member : members)
        if (member.kind == Member::Kind::Field)
            record.Set(member.name, member.Get(self));
    return record;
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*upcast)(void*)) {
    const std::size_t own = members.size();
    for (const Member& member : base.members) {
        const auto hides = [&](const Member& other) { return other.name == member.name; };
        if (std::any_of(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(own), hides))
            continue;
        members.push_back(member);
        if (upcast)
            members.back().upcasts.push_back(upcast);
    }
    if (idField.empty())
        idField = base.idField;
    if (shorthand.empty())
        shorthand = base.shorthand;
}

} // namespace Engine
