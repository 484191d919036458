#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <tuple>

namespace Engine {

/// Names one added handler.
enum class HandlerId : std::uint64_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    void Remove(HandlerId id);
    /// Every handler of that owner.
    void RemoveAll(const Object* owner);

protected:
    using Call = std::function<void(const void* arguments)>;
    using MethodKey = std::array<std::uintptr_t, 2>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        static_assert(sizeof method <= sizeof key);
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    HandlerId Append(const Object* owner, MethodKey key, bool once, Call call);
    void RemoveMethod(const Object* owner, MethodKey key);
    void Dispatch(const void* arguments) const;

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    /// The list, not shared with a raise under way, and rid of spent handlers.
    Handlers& Edit();

    std::shared_ptr<Handlers> _handlers;
    std::uint64_t _added = 0;
};

/// Calls its handlers in the order they were added, over the list as it stood when the raise began.
/// A handler is a method of its owner or any callable, and takes all of the arguments or none.
/// It is skipped, then dropped, once its owner is gone; one with a null owner stays until removed.
/// One that fails is logged under its owner's name, and the next is called all the same.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::Remove;

    template <class Owner, class Callable>
    HandlerId Add(Owner owner, Callable handler) {
        return Bind(owner, std::move(handler), false);
    }

    /// The handler runs at the next raise only.
    template <class Owner, class Callable>
    HandlerId AddOnce(Owner owner, Callable handler) {
        return Bind(owner, std::move(handler), true);
    }

    /// Takes one, the latest, of the handlers added with this owner and method.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveMethod(owner, KeyOf(method));
    }

    void Raise(Args... arguments) const {
        const Pack pack(arguments...);
        Dispatch(&pack);
    }

private:
    using Pack = std::tuple<Args&...>;

    template <class Owner, class Callable>
    HandlerId Bind(Owner owner, Callable handler, bool once) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Append(owner, KeyOf(handler), once, [owner, handler]([[maybe_unused]] const void* pack) {
                if constexpr (std::is_invocable_v<Callable, Owner, Args&...>)
                    std::apply([&](auto&... all) { (owner->*handler)(all...); }, *static_cast<const Pack*>(pack));
                else
                    (owner->*handler)();
            });
        } else {
            return Append(owner, {}, once, [handler = std::move(handler)]([[maybe_unused]] const void* pack) mutable {
                if constexpr (std::is_invocable_v<Callable&, Args&...>)
                    std::apply(handler, *static_cast<const Pack*>(pack));
                else
                    handler();
            });
        }
    }
};

} // namespace Engine
