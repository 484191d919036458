/*
 * Converts an object's members to a record that can be stored, and back. An adapter holds a list
 * of member descriptions, and both writing and reading go by it. On the way out `MakeStorable`
 * replaces references by save ids, and on the way in `SaveReader` looks those ids up.
 */
#include "engine/store/SaveAdapter.h"

#include "engine/scene/Content.h"

namespace Engine {

SaveAdapter::SaveAdapter(const TypeInfo& type, std::initializer_list<std::string_view> members) : _type(&type) {
    for (const std::string_view name : members) {
        // Checked on construction, so a wrong name fails before anything is saved.
        const Member* member = type.FindMember(name);
        if (!member || !member->get || !member->apply)
            throw Error("{}.{} cannot be saved: it is not described as readable and writable", type.name, name);
        _members.push_back(member);
    }
}

// Members of other kinds, such as properties, are left out. The list points into `type`, which
// must outlive the adapter.
SaveAdapter::SaveAdapter(const TypeInfo& type) : _type(&type) {
    for (const Member& member : type.members)
        if (member.kind == Member::Kind::Field)
            _members.push_back(&member);
}

Value SaveAdapter::WriteComponent(const Object& object) const {
    Value record = Value::Record();
    // A member that could not be found again is left out, so that it keeps what content gives it.
    for (const Member* member : _members)
        if (Value value = member->Get(object); MakeStorable(value))
            record.Set(member->name, std::move(value));
    return record;
}

void SaveAdapter::ReadComponent(const Value& stored, Object& object) const {
    SaveReader reader;
    // The outer loop follows the stored keys, which is what keeps the stored order.
    for (std::size_t i = 0; i < stored.Keys().size(); ++i)
        for (const Member* member : _members)
            if (member->name == stored.Keys()[i])
                Within(member->name, [&] { member->Apply(object, &stored[i], reader); });
}

void SaveAdapter::ReadComponent(
    const Value& stored, Object& object,
    const std::function<void(std::string_view member, const Error& failure)>& damaged) const {
    SaveReader reader;
    for (std::size_t i = 0; i < stored.Keys().size(); ++i)
        for (const Member* member : _members)
            if (member->name == stored.Keys()[i]) {
                // Caught inside the loop, so the members after a damaged one are still read.
                try {
                    Within(member->name, [&] { member->Apply(object, &stored[i], reader); });
                } catch (const Error& failure) {
                    damaged(member->name, failure);
                }
            }
}

Handle SaveReader::Reference(const Value& value, const Wanted& wanted) {
    Authored* found = Service<Content>().FindBySaveId(value.At("ref").AsInteger());
    // An object of the wrong type is treated like a missing one and gives an empty handle.
    const Object* narrowed = found ? found->Narrow(wanted) : nullptr;
    return narrowed ? narrowed->GetHandle() : Handle{};
}

bool MakeStorable(Value& value) {
    if (value.IsReference()) {
        const Object* object = value.AsReference().Get();
        const auto* authored = dynamic_cast<const Authored*>(object);
        const bool known = authored && authored->SaveId() != 0;
        value = known ? Value::Record().Set("ref", authored->SaveId()) : Value();
        // A reference that was already null is stored as null and counts as success; only a live
        // object without an id fails.
        return known || !object;
    }
    bool whole = true;
    // The call stands before `&& whole`, so the elements after a failed one are converted too.
    for (std::size_t i = 0; i < value.Size(); ++i)
        whole = MakeStorable(value[i]) && whole;
    return whole;
}

} // namespace Engine
