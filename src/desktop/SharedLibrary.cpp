/*
 * Loads a library at run time and looks up its functions by name, turning either failure into an
 * Engine::Error with the loader's own message.
 */
#include "desktop/SharedLibrary.h"

#include "engine/core/Error.h"

#include <dlfcn.h>

namespace Desktop {

SharedLibrary::SharedLibrary(const char* fileName) : _handle(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!_handle)
        throw Engine::Error("cannot load {}", dlerror());
}

void* SharedLibrary::Find(const char* symbol) const {
    void* found = dlsym(_handle, symbol);
    if (!found)
        throw Engine::Error("cannot find {}", dlerror());
    return found;
}

} // namespace Desktop
