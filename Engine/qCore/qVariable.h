#pragma once

#include "qVariableRegistry.h"

#include <string>

/// The name and type of a registered variable, declared once and used like a pointer: `if (*Var::wireframe)`.
///
/// Every use looks the name up anew, because reloading a variables file moves the storage. Like
/// `GetRegisteredVarPtr`, it throws `std::runtime_error` when the variable is missing or of another type.
template <typename T>
struct Variable
{
    const char* name;

    T& operator*() const { return *GetRegisteredVarPtr<T>(name); }
    T* operator->() const { return GetRegisteredVarPtr<T>(name); }
};

/// Inverts a switch and gives its new value.
inline bool Toggle(Variable<bool> variable)
{
    bool& value = *variable;
    value = !value;
    return value;
}
