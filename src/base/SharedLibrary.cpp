/*
 * Wraps dlopen and dlsym; RTLD_NOW makes a library with unresolvable functions fail in open, not
 * later.
 */
#include "base/SharedLibrary.h"

#include <dlfcn.h>

std::optional<SharedLibrary> SharedLibrary::open(const char* name) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    return SharedLibrary(handle);
}

void* SharedLibrary::symbol(const char* name) const {
    return dlsym(m_handle, name);
}
