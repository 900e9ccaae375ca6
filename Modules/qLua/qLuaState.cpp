#include "qLuaStack.h"

namespace lua
{
namespace
{

/// In the order of `Library`.
constexpr luaL_Reg kLibraries[] = {{LUA_GNAME, luaopen_base},
                                   {LUA_LOADLIBNAME, luaopen_package},
                                   {LUA_TABLIBNAME, luaopen_table},
                                   {LUA_STRLIBNAME, luaopen_string},
                                   {LUA_MATHLIBNAME, luaopen_math}};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Lua aborts the process when this returns, so it throws instead.
int Panic(lua_State* state)
{
    throw Error(Stack::Read(state, -1).ToText());
}

Result CallIfLoaded(const Result& chunk)
{
    return chunk ? chunk.value.Call() : chunk;
}

} // namespace

Interpreter::Interpreter() : state(luaL_newstate())
{
    if (!state)
        throw std::bad_alloc();
    *static_cast<Interpreter**>(lua_getextraspace(state)) = this;
    lua_atpanic(state, Panic);
    Stack::PrepareObjects(state);
}

Interpreter::~Interpreter()
{
    lua_close(state);
}

State::State(std::initializer_list<Library> libraries) : m_interpreter(std::make_shared<Interpreter>())
{
    Open(libraries);
}

void State::Open(std::initializer_list<Library> libraries)
{
    for (const Library library : libraries)
    {
        const Stack stack(m_interpreter->state);
        const luaL_Reg& entry = kLibraries[static_cast<int>(library)];
        luaL_requiref(m_interpreter->state, entry.name, entry.func, true);
    }
}

Result State::Load(std::string_view code, const std::string& chunkName)
{
    // Lua skips the mark in a file on disk; the same file must also load from an archive.
    if (code.starts_with(kByteOrderMark))
        code.remove_prefix(kByteOrderMark.size());
    const Stack stack(m_interpreter->state);
    return stack.Outcome(luaL_loadbuffer(m_interpreter->state, code.data(), code.size(), ("@" + chunkName).c_str()));
}

Result State::LoadFile(const std::string& path)
{
    const Stack stack(m_interpreter->state);
    return stack.Outcome(luaL_loadfile(m_interpreter->state, path.c_str()));
}

Result State::Run(std::string_view code, const std::string& chunkName)
{
    return CallIfLoaded(Load(code, chunkName));
}

Result State::RunFile(const std::string& path)
{
    return CallIfLoaded(LoadFile(path));
}

Value State::Global(std::string_view name) const
{
    const Stack stack(m_interpreter->state);
    lua_pushglobaltable(m_interpreter->state);
    return stack.Read(-1)[name];
}

void State::SetGlobal(std::string_view name, const Value& value)
{
    const Stack stack(m_interpreter->state);
    lua_pushglobaltable(m_interpreter->state);
    stack.SetField(name, value);
}

Value State::MakeFunction(NativeFunction function)
{
    const Stack stack(m_interpreter->state);
    Stack::PushFunction(m_interpreter->state, std::move(function));
    return stack.Read(-1);
}

void State::DefineType(std::type_index type, const std::string& name)
{
    TypeMembers& members = m_interpreter->types[type];
    members.name = name;
    if (members.methods.IsNil())
    {
        const Stack stack(m_interpreter->state);
        lua_newtable(m_interpreter->state);
        members.methods = stack.Read(-1);
    }
    SetGlobal(name, members.methods);
}

void State::DefineMethod(std::type_index type, const std::string& name, NativeFunction method)
{
    const Stack stack(m_interpreter->state);
    stack.Push(m_interpreter->types.at(type).methods);
    stack.SetField(name, MakeFunction(std::move(method)));
}

void State::DefineField(std::type_index type, const std::string& name, NativeFunction get, NativeFunction set)
{
    m_interpreter->types.at(type).fields[name] = {std::move(get), std::move(set)};
}

} // namespace lua
