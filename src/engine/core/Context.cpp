/*
 * Registers the one current `Context` and takes it down in an order that lets a service use it,
 * and older services, to the end.
 */
#include "engine/core/Context.h"

#include "engine/core/Error.h"
#include "engine/core/Object.h"

namespace Engine {

Context::Context() {
    if (_current)
        throw Error("Only one runtime can exist at a time");
    _current = this;
}

Context::~Context() {
    resolveLink = nullptr;
    FreeRetired();
    while (!_serviceOrder.empty()) {
        // Newest first: a service made inside another's constructor was added before it and so
        // outlives it.
        const OwnedService last = _serviceOrder.back();
        _serviceOrder.pop_back();
        last.destroy(_services[last.index]);
        _services[last.index] = nullptr;
        FreeRetired();
    }
    _current = nullptr;
}

void* Context::AddService(std::size_t index, void* service, void (*destroy)(void*)) {
    if (index >= _services.size())
        _services.resize(index + 1);
    _serviceOrder.push_back({index, destroy});
    return _services[index] = service;
}

std::size_t Context::NewServiceIndex() {
    static std::size_t next = 0;
    return next++;
}

void Context::FreeRetired() {
    while (!retired.empty()) {
        // Taken off the list before it dies, since its destructor may retire more objects.
        const std::unique_ptr<Object> last = std::move(retired.back());
        retired.pop_back();
    }
}

} // namespace Engine
