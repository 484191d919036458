#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
enum class LogLevel;

struct Clock {
    double now = 0, unscaledNow = 0; // seconds since the start
    float delta = 0, unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

/// The state under a `Runtime`: the table of objects, the clock, the log and the services.
/// One exists at a time, and it is the only thing that a static variable points to.
class Context {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };

    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& Current() { return *_current; }

    void* FindService(std::size_t index) const { return index < _services.size() ? _services[index] : nullptr; }
    void* AddService(std::size_t index, void* service, void (*destroy)(void*));
    static std::size_t NewServiceIndex();

    std::size_t LiveObjects() const { return slots.size() - freeSlots.size() - 1; }

    /// Frees what was retired. Only for when no game code is on the stack.
    void FreeRetired();

    std::vector<Slot> slots{1}; // the first stays empty
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::unique_ptr<Object>> retired;
    std::function<Object*(std::uint32_t link)> resolveLink;
    std::function<void(LogLevel, std::string_view)> logSink;
    Clock clock;

private:
    struct OwnedService {
        std::size_t index;
        void (*destroy)(void*);
    };

    static inline Context* _current = nullptr;
    std::vector<void*> _services;
    std::vector<OwnedService> _serviceOrder;
};

/// The running game's one `T`, made on first use. This is where state goes that would otherwise be static.
template <class T>
T& Service() {
    static const std::size_t index = Context::NewServiceIndex();
    Context& context = Context::Current();
    void* service = context.FindService(index);
    if (!service) [[unlikely]]
        service = context.AddService(index, new T(), [](void* old) { delete static_cast<T*>(old); });
    return *static_cast<T*>(service);
}

} // namespace Engine
