/*
 * Maps type names in content to type descriptions, and live objects back to those names. A
 * description is fetched by calling its stored function at lookup, not when the type is added. Get
 * and SplitMember throw where Find returns null.
 */
#include "engine/core/Describe.h"

namespace Engine {

void Detail::AddMember(TypeInfo& type, std::string_view name, Member::Kind kind) {
    Member& member = type.members.emplace_back();
    member.name = name;
    member.kind = kind;
}

void Types::Insert(const std::type_info& type, std::string_view name, Describer describer) {
    const std::string known = name.empty() ? BareName(type) : std::string(name);
    if (!_byName.emplace(known, describer).second)
        throw Error("Two types are called {}", known);
    // A type inserted again under another name can be found by both, but emplace keeps the first
    // entry here, so its objects go by the first name.
    _nameOfType.emplace(type.name(), known);
}

const TypeInfo* Types::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &found->second();
}

const TypeInfo* Types::Find(const Object& object) const {
    const auto found = _nameOfType.find(typeid(object).name());
    return found == _nameOfType.end() ? nullptr : Find(found->second);
}

const TypeInfo& Types::Get(std::string_view name) const {
    if (const TypeInfo* type = Find(name))
        return *type;
    throw Error("unknown type \"{}\"", name);
}

std::string Types::NameOf(const Object& object) const {
    const auto found = _nameOfType.find(typeid(object).name());
    return found == _nameOfType.end() ? BareName(typeid(object)) : found->second;
}

std::pair<const TypeInfo&, std::string> SplitMember(std::string_view qualified) {
    const std::size_t dot = qualified.rfind('.');
    if (dot == std::string_view::npos)
        throw Error(R"(expected "Type.member", found "{}")", qualified);
    // "A.B.c" gives type "A.B" and member "c"; whether the type has that member is not checked
    // here.
    return {Service<Types>().Get(qualified.substr(0, dot)), std::string(qualified.substr(dot + 1))};
}

} // namespace Engine
