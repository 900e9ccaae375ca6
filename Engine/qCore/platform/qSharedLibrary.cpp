/*
 * Wraps the dynamic loader so that a null library handle or symbol becomes an exception.
 */
#include "platform/qSharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace
{
void* OrThrowLoaderError(void* result)
{
    if (result)
        return result;
    const char* message = dlerror();
    throw std::runtime_error(message ? message : "The symbol is null");
}
} // namespace

// RTLD_NOW makes unresolved functions fail here instead of at their first call.
SharedLibrary::SharedLibrary(const std::filesystem::path& path)
    : m_handle(OrThrowLoaderError(dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)))
{
}

void* SharedLibrary::FindSymbol(const char* name) const
{
    return OrThrowLoaderError(dlsym(m_handle, name));
}
