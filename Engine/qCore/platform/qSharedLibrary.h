#pragma once

#include <filesystem>

/// A library loaded at run time. It stays loaded until the process ends, when its globals are destroyed.
class QCORE_API SharedLibrary
{
public:
    /// Throws `std::runtime_error` with the loader's message when the library cannot be loaded.
    explicit SharedLibrary(const std::filesystem::path& path);

    /// An `extern "C"` function: `library.Find<int(int)>("Name")`. Throws `std::runtime_error` when there is none.
    template <typename Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    void* m_handle;
};
