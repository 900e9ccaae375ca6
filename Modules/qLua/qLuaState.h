#pragma once

#include "qLuaValue.h"

#include <functional>
#include <initializer_list>

namespace lua
{

/// The standard libraries that a state may open. Lua's io, os and debug libraries are not offered.
enum class Library
{
    Base,
    Package,
    Table,
    String,
    Math
};

/// C++ code callable from Lua, untyped; `Bind` makes one from any function. Returning no value returns nothing to Lua.
using NativeFunction = std::function<std::optional<Value>(const std::vector<Value>& arguments)>;

struct Interpreter;

/// One Lua interpreter, for one thread at a time. No Lua error ever ends the process.
class QLUA_API State
{
public:
    /// A fresh state with just these libraries open.
    explicit State(std::initializer_list<Library> libraries = {});
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    /// Opens those of the libraries that are not open yet.
    void Open(std::initializer_list<Library> libraries);

    /// Compiles a chunk without running it. Error texts start with `chunkName`.
    Result Load(std::string_view code, const std::string& chunkName);
    Result LoadFile(const std::string& path);

    /// Compiles and runs a chunk.
    Result Run(std::string_view code, const std::string& chunkName);
    Result RunFile(const std::string& path);

    Value Global(std::string_view name) const;
    /// An empty `Value` clears the global.
    void SetGlobal(std::string_view name, const Value& value);

    /// A Lua function that runs `function`. An exception that leaves it becomes a Lua error in the calling script.
    Value MakeFunction(NativeFunction function);

private:
    template <typename T>
    friend class UserType;

    void DefineType(std::type_index type, const std::string& name);
    void DefineMethod(std::type_index type, const std::string& name, NativeFunction method);
    void DefineField(std::type_index type, const std::string& name, NativeFunction get, NativeFunction set);

    std::shared_ptr<Interpreter> m_interpreter;
};

} // namespace lua
