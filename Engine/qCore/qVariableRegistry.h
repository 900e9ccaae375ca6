#pragma once

#include "qVectors.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Variables that the console, graphs and scripts reach by name. A registry records where a variable lives and never
// owns it. Host thread only.

enum class VarType : std::int32_t
{
    Bool,
    Int,
    Float,
    String,
    IntVector,    ///< `std::vector<int>`
    FloatVector,  ///< `std::vector<float>`
    StringVector, ///< `std::vector<std::string>`
    Vec3,         ///< Three consecutive floats.
    Vec2,         ///< Two consecutive floats.
    Vec4,         ///< Four consecutive floats. Graphs can read it; nothing sets it from text.
};

/// The `VarType` of the storage type `T`. Any other `T` does not compile.
template <typename T>
constexpr VarType VarTypeOf() = delete;
// clang-format off
template <> constexpr VarType VarTypeOf<bool>()                     { return VarType::Bool; }
template <> constexpr VarType VarTypeOf<int>()                      { return VarType::Int; }
template <> constexpr VarType VarTypeOf<float>()                    { return VarType::Float; }
template <> constexpr VarType VarTypeOf<std::string>()              { return VarType::String; }
template <> constexpr VarType VarTypeOf<std::vector<int>>()         { return VarType::IntVector; }
template <> constexpr VarType VarTypeOf<std::vector<float>>()       { return VarType::FloatVector; }
template <> constexpr VarType VarTypeOf<std::vector<std::string>>() { return VarType::StringVector; }
template <> constexpr VarType VarTypeOf<Vec3>()                     { return VarType::Vec3; }
template <> constexpr VarType VarTypeOf<glm::vec3>()                { return VarType::Vec3; }
template <> constexpr VarType VarTypeOf<Vec2>()                     { return VarType::Vec2; }
template <> constexpr VarType VarTypeOf<glm::vec2>()                { return VarType::Vec2; }
// clang-format on

struct RegisteredVar
{
    void* ptr = nullptr;
    VarType type = VarType::Bool;

    /// The storage, or null when the variable is not a `T`.
    template <typename T>
    T* As() const
    {
        return type == VarTypeOf<T>() ? static_cast<T*>(ptr) : nullptr;
    }
};

using VarRegistry = std::unordered_map<std::string, RegisteredVar>;

/// The program-wide registry.
QCORE_API VarRegistry& GetVarRegistry();

/// Adds or replaces a variable. `ptr` must stay valid for as long as the name is registered.
QCORE_API void RegisterVariable(const std::string& name, void* ptr, VarType type);

/// Stores `text` by the lenient reading of the variable's type (`AssignFromText`). An unknown name does nothing.
///
/// A text that gives no value of the type leaves the variable as it was and is reported on standard error. Never
/// throws.
QCORE_API void SetRegisteredFromString(const std::string& name, const std::string& text);

/// The storage of a variable. Throws `std::runtime_error`, naming it, when it is missing or of another type.
QCORE_API void* GetRegisteredStorage(const std::string& name, VarType type);

/// The storage of a variable, never null. Throws `std::runtime_error`, naming it, when it is missing or not a `T`.
template <typename T>
T* GetRegisteredVarPtr(const std::string& name)
{
    return static_cast<T*>(GetRegisteredStorage(name, VarTypeOf<T>()));
}

/// Notes that `name` was registered at load time, beside the names listed in "auto_registry_log.txt".
QCORE_API void NoteAutoRegisteredVariable(const std::string& name);

/// Variables local to the node graphs, under the same rules as the program-wide ones.
class QCORE_API GraphVariableRegistry
{
public:
    /// Adds or replaces a variable.
    void RegisterVariable(const std::string& name, void* ptr, VarType type);

    /// Forgets the variable, if there is one, without touching its storage.
    void UnregisterVariable(const std::string& name);

    /// Null when there is none. Valid until the variable is unregistered.
    RegisteredVar* GetLocalVariable(const std::string& name);

    /// As `SetRegisteredFromString`.
    void SetLocalFromString(const std::string& name, const std::string& text);

    const VarRegistry& GetAll() const { return m_variables; }

private:
    VarRegistry m_variables;
};
