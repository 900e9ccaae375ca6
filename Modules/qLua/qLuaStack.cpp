#include "qLuaStack.h"

#include <new>

namespace lua
{
namespace
{

constexpr const char* kObjectMetatable = "object";
constexpr int kScratchSlots = 8;

template <typename... Cases>
struct Overloaded : Cases...
{
    using Cases::operator()...;
};

/// Runs the `NativeFunction` that a Lua closure carries.
int CallNative(lua_State* state)
{
    std::string failure;
    try
    {
        const Value holder = Stack::Read(state, lua_upvalueindex(1));
        const NativeFunction* function = holder.AsObject<NativeFunction>();
        if (!function)
            throw Error("the state is closing");

        std::vector<Value> arguments;
        for (int index = 1; index <= lua_gettop(state); ++index)
            arguments.push_back(Stack::Read(state, index));

        const std::optional<Value> result = (*function)(arguments);
        if (result)
            Stack::Push(state, *result);
        return result ? 1 : 0;
    }
    catch (const std::exception& exception)
    {
        failure = exception.what();
    }
    catch (...)
    {
        failure = "Unknown exception";
    }
    return luaL_error(state, "%s", failure.c_str());
}

} // namespace

Value::Reference::Reference(lua_State* from)
    : owner(Interpreter::Of(from).weak_from_this()), state(Interpreter::Of(from).state), type(lua_type(from, -1)),
      slot(luaL_ref(from, LUA_REGISTRYINDEX))
{
}

Value::Reference::~Reference()
{
    if (!owner.expired())
        luaL_unref(state, LUA_REGISTRYINDEX, slot);
}

Stack::Stack(lua_State* state, int room) : m_state(state), m_top(lua_gettop(state))
{
    if (!lua_checkstack(state, room + kScratchSlots))
        throw Error("stack overflow");
}

void Stack::SetField(std::string_view key, const Value& value) const
{
    Push(std::string(key));
    Push(value);
    lua_rawset(m_state, -3);
}

Result Stack::Outcome(int status) const
{
    Value top = Read(-1);
    if (status == LUA_OK)
        return {.value = std::move(top)};
    const std::string message = top.ToText();
    return {.error = message.empty() ? "Unknown exception" : message};
}

Value Stack::Read(lua_State* state, int index)
{
    Value value;
    if (lua_isnoneornil(state, index))
        return value;

    if (lua_isboolean(state, index))
        value.m_data = lua_toboolean(state, index) != 0;
    else if (lua_isinteger(state, index))
        value.m_data = std::int64_t{lua_tointeger(state, index)};
    else if (lua_type(state, index) == LUA_TNUMBER)
        value.m_data = lua_tonumber(state, index);
    else if (lua_type(state, index) == LUA_TSTRING)
        value.m_data = std::string(lua_tostring(state, index), lua_rawlen(state, index));
    else if (const void* object = luaL_testudata(state, index, kObjectMetatable))
        value.m_data = *static_cast<const Value::Object*>(object);
    else
    {
        lua_pushvalue(state, index);
        value.m_data = std::make_shared<const Value::Reference>(state);
    }
    return value;
}

void Stack::Push(lua_State* state, const Value& value)
{
    const Overloaded push{
        [&](std::monostate) { lua_pushnil(state); },
        [&](bool boolean) { lua_pushboolean(state, boolean); },
        [&](std::int64_t integer) { lua_pushinteger(state, integer); },
        [&](double number) { lua_pushnumber(state, number); },
        [&](const std::string& text) { lua_pushlstring(state, text.data(), text.size()); },
        [&](const Value::Object& object) {
            new (lua_newuserdatauv(state, sizeof object, 0)) Value::Object(object);
            luaL_setmetatable(state, kObjectMetatable);
        },
        [&](const std::shared_ptr<const Value::Reference>& reference) {
            // A slot of another state would name an unrelated value here.
            if (reference->owner.lock().get() == &Interpreter::Of(state))
                lua_rawgeti(state, LUA_REGISTRYINDEX, reference->slot);
            else
                lua_pushnil(state);
        },
    };
    std::visit(push, value.m_data);
}

void Stack::PushFunction(lua_State* state, NativeFunction function)
{
    Push(state, std::make_shared<NativeFunction>(std::move(function)));
    lua_pushcclosure(state, CallNative, 1);
}

int Stack::ReleaseObject(lua_State* state)
{
    // Emptied, not destroyed: a script's own finaliser may still reach the object afterwards.
    static_cast<Value::Object*>(lua_touserdata(state, 1))->pointer.reset();
    return 0;
}

const TypeMembers& Stack::MembersOf(Interpreter& interpreter, const Value& object)
{
    return interpreter.types[std::get<Value::Object>(object.m_data).type];
}

void Stack::PrepareObjects(lua_State* state)
{
    const Stack stack(state);
    Interpreter& interpreter = Interpreter::Of(state);
    const auto define = [&](const char* name, NativeFunction function) {
        PushFunction(state, std::move(function));
        lua_setfield(state, -2, name);
    };

    // The finaliser comes first: Lua only finalises objects whose metatable had one when they were made.
    luaL_newmetatable(state, kObjectMetatable);
    lua_pushcfunction(state, ReleaseObject);
    lua_setfield(state, -2, "__gc");
    // Scripts cannot see this table, so its functions only ever get the arguments that Lua itself passes.
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");

    define("__index", [&interpreter](const std::vector<Value>& arguments) -> std::optional<Value> {
        const TypeMembers& members = MembersOf(interpreter, arguments[0]);
        const std::string key = arguments[1].ToText();
        const auto field = members.fields.find(key);
        return field == members.fields.end() ? members.methods[key] : field->second.get(arguments);
    });
    define("__newindex", [&interpreter](const std::vector<Value>& arguments) {
        const TypeMembers& members = MembersOf(interpreter, arguments[0]);
        const std::string key = arguments[1].ToText();
        const auto field = members.fields.find(key);
        if (field == members.fields.end())
            throw Error(members.name + " has no field '" + key + "'");
        return field->second.set({arguments[0], arguments[2]});
    });
    define("__eq", [](const std::vector<Value>& arguments) -> Value {
        const auto* left = std::get_if<Value::Object>(&arguments[0].m_data);
        const auto* right = std::get_if<Value::Object>(&arguments[1].m_data);
        return left && right && left->pointer == right->pointer;
    });
}

} // namespace lua
