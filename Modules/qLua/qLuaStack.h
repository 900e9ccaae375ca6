#pragma once

// Private to qLua: the interpreter behind a `State`, and the traffic between values and its stack.

#include "qLuaState.h"

#include <lua.hpp>

#include <unordered_map>

namespace lua
{

/// What scripts can do with the C++ objects of one type.
struct TypeMembers
{
    struct Field
    {
        NativeFunction get;
        NativeFunction set;
    };

    std::string name = "object";
    Value methods; ///< A table, or nil for a type that was never defined.
    std::unordered_map<std::string, Field> fields;
};

struct Interpreter : std::enable_shared_from_this<Interpreter>
{
    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    static Interpreter& Of(lua_State* state) { return **static_cast<Interpreter**>(lua_getextraspace(state)); }

    lua_State* state;
    std::unordered_map<std::type_index, TypeMembers> types;
};

/// A slot in the Lua registry, which keeps its table or function from being collected.
struct Value::Reference
{
    /// Pops the value on top of the stack into a slot.
    explicit Reference(lua_State* from);
    ~Reference();
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    std::weak_ptr<Interpreter> owner;
    lua_State* state; ///< Open only while `owner` lives.
    int type;
    int slot;
};

/// One operation's use of the Lua stack: whatever it leaves there is popped with this object.
class Stack
{
public:
    explicit Stack(lua_State* state, int room = 0);
    ~Stack() { lua_settop(m_state, m_top); }
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;

    Value Read(int index) const { return Read(m_state, index); }
    void Push(const Value& value) const { Push(m_state, value); }

    /// Sets a field of the table on top, without asking its metatable.
    void SetField(std::string_view key, const Value& value) const;

    /// The outcome of a load or a call that left one value, its result or its error, on top.
    Result Outcome(int status) const;

    static Value Read(lua_State* state, int index);
    static void Push(lua_State* state, const Value& value);
    static void PushFunction(lua_State* state, NativeFunction function);

    /// Makes the metatable that all C++ objects of a state share.
    static void PrepareObjects(lua_State* state);

private:
    static int ReleaseObject(lua_State* state);
    static const TypeMembers& MembersOf(Interpreter& interpreter, const Value& object);

    lua_State* m_state;
    int m_top;
};

} // namespace lua
