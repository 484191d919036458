#include "engine/core/Object.h"

#include "engine/core/Error.h"
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

Object* Handle::ResolveLink() const {
    const auto& resolve = Context::Current().resolveLink;
    return resolve ? resolve(generation) : nullptr;
}

std::string BareName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    const std::size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void ThrowAbsent(const std::type_info& pointerType) {
    std::string name = BareName(pointerType);
    name.pop_back();
    throw Error("A reference to a {} is unset or its object was destroyed", name);
}

Object::Object() {
    Context& context = Context::Current();
    if (context.freeSlots.empty()) {
        _handle.slot = static_cast<std::uint32_t>(context.slots.size());
        context.slots.emplace_back();
    } else {
        _handle.slot = context.freeSlots.back();
        context.freeSlots.pop_back();
    }
    context.slots[_handle.slot].object = this;
    _handle.generation = context.slots[_handle.slot].generation;
}

Object::~Object() {
    Object::Expire();
}

const std::string& Object::Name() const {
    static const std::string nameless;
    return nameless;
}

Object* Object::Narrow(const Wanted& wanted) {
    return wanted.accepts(*this) ? this : nullptr;
}

void Object::Expire() {
    Context& context = Context::Current();
    Context::Slot& slot = context.slots[_handle.slot];
    if (slot.generation != _handle.generation)
        return;
    slot = {nullptr, slot.generation + 1};
    context.freeSlots.push_back(_handle.slot);
}

void Retire(std::unique_ptr<Object> object) {
    if (!object)
        return;
    object->Expire();
    Context::Current().retired.push_back(std::move(object));
}

} // namespace Engine
