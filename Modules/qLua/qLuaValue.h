#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace lua
{

/// A Lua error as a C++ exception. Thrown inside a bound function, it becomes a Lua error again.
class QLUA_API Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct Result;

/// Any Lua value. Reading one never fails: what does not fit gives nil, no value or zero.
///
/// Booleans, numbers, texts and C++ objects are held directly. Tables and functions stay in their state, which
/// keeps them alive for us; once that state is closed they read as nil.
class QLUA_API Value
{
public:
    Value() = default;
    Value(bool boolean) : m_data(boolean) {}
    Value(int integer) : m_data(std::int64_t{integer}) {}
    Value(double number) : m_data(number) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(const char* text) : m_data(std::string(text)) {}

    /// A C++ object that Lua shares, with the members of `UserType<T>` if the state has them. Null gives nil.
    template <typename T>
    Value(std::shared_ptr<T> object)
    {
        if (object)
            m_data = Object{std::move(object), typeid(T)};
    }

    /// A C++ object that Lua only points at. It must outlive the state.
    template <typename T>
    static Value Borrow(T& object)
    {
        return std::shared_ptr<T>(&object, [](T*) {});
    }

    bool IsNil() const;
    bool IsTable() const;

    /// \name Strict reading: a value only when it has exactly that Lua type.
    /// @{
    std::optional<bool> AsBool() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;

    template <typename T>
    T* AsObject() const
    {
        const Object* object = std::get_if<Object>(&m_data);
        return object && object->type == typeid(T) ? static_cast<T*>(object->pointer.get()) : nullptr;
    }

    /// As `AsObject`, sharing the object's ownership with Lua.
    template <typename T>
    std::shared_ptr<T> AsSharedObject() const
    {
        return AsObject<T>() ? std::static_pointer_cast<T>(std::get<Object>(m_data).pointer) : nullptr;
    }
    /// @}

    /// \name Lenient reading, by Lua's own conversions.
    /// @{
    /// False for nil and false only.
    bool ToBool() const;
    /// A number, or a text that Lua reads as one; otherwise 0.
    double ToNumber() const;
    /// An integer as it is, anything else as `ToNumber` rounded half away from zero; then the low 32 bits.
    /// Not-a-number and numbers beyond 64 bits give 0.
    int ToInt() const;
    /// A text, or a number as Lua writes it; otherwise the empty text.
    std::string ToText() const;
    /// @}

    /// The field of a table, without asking its metatable. Nil when this is not a table.
    Value operator[](std::string_view key) const;
    Value operator[](int index) const;

    /// Lua's `#` of a table, without asking its metatable. 0 when this is not a table.
    int Length() const;

    /// The keys and values of a table in Lua's traversal order: the list part in index order, then the rest.
    std::vector<std::pair<Value, Value>> Pairs() const;
    /// Those values of `Pairs` that are tables: the entries of a list of records.
    std::vector<Value> Tables() const;

    /// Calls the value in protected mode.
    Result Call(const std::vector<Value>& arguments = {}) const;
    /// As `Call`, with Lua's stack traceback after the error text.
    Result CallWithTraceback(const std::vector<Value>& arguments = {}) const;

private:
    friend class Stack;

    struct Object
    {
        std::shared_ptr<void> pointer;
        std::type_index type;
    };
    struct Reference;

    /// Null unless the value is a table or function of an open state.
    const Reference* LiveReference() const;
    Value Field(const Value& key) const;
    Result Invoke(const std::vector<Value>& arguments, bool withTraceback) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Object, std::shared_ptr<const Reference>>
        m_data;
};

/// What a protected load or call gave. True when it succeeded.
struct Result
{
    Value value;       ///< The first result, nil when there is none. After a load: the chunk, ready to call.
    std::string error; ///< Lua's message; empty exactly on success.

    explicit operator bool() const { return error.empty(); }
};

} // namespace lua
