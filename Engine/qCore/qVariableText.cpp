#include "qVariableText.h"

#include "qNumberText.h"
#include "qText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
std::vector<int> ParseIntVector(const std::string& text)
{
    std::vector<int> numbers;
    for (const std::string& item : SplitList(text))
    {
        if (const std::optional<int> number = TryParseInt(item))
            numbers.push_back(*number);
    }
    return numbers;
}

std::vector<float> ParseFloatVector(const std::string& text)
{
    std::vector<float> numbers;
    for (const std::string& item : SplitList(text))
    {
        // In a list a word is skipped, even one that starts with "inf" or "nan".
        if (const std::optional<float> number = TryParseFloat(item); number && std::isfinite(*number))
            numbers.push_back(*number);
    }
    return numbers;
}

template <typename T>
bool Store(const RegisteredVar& variable, T value)
{
    *variable.As<T>() = std::move(value);
    return true;
}

template <std::size_t Count>
bool StoreComponents(const RegisteredVar& variable, const std::string& text)
{
    std::array<float, Count> components{};
    if (ScanFloats(text, components) != Count)
        return false;
    std::memcpy(variable.ptr, components.data(), sizeof components);
    return true;
}

template <typename T>
bool StoreIfRead(const RegisteredVar& variable, std::optional<T> value)
{
    return value && Store(variable, std::move(*value));
}

template <typename Item, typename Read>
std::optional<std::vector<Item>> ReadWholeItems(const std::string& text, Read read)
{
    std::vector<Item> items;
    for (const std::string& item : SplitList(text))
    {
        std::optional<Item> value = read(item);
        if (!value)
            return std::nullopt;
        items.push_back(std::move(*value));
    }
    return items;
}

template <std::size_t Count>
bool StoreWholeComponents(const RegisteredVar& variable, std::string_view text)
{
    std::array<float, Count> components{};
    std::size_t length = 0;
    const bool isWhole = ScanFloats(text, components, &length) == Count && Trim(text.substr(length)).empty() &&
                         std::ranges::all_of(components, [](float value) { return std::isfinite(value); });
    if (isWhole)
        std::memcpy(variable.ptr, components.data(), sizeof components);
    return isWhole;
}

template <std::size_t Count>
std::string ComponentsText(const RegisteredVar& variable)
{
    std::array<float, Count> components{};
    std::memcpy(components.data(), variable.ptr, sizeof components);
    return JoinGeneral(components);
}

template <typename Item>
std::string ListText(const RegisteredVar& variable)
{
    std::string text;
    for (const char* separator = ""; const Item& item : *variable.As<std::vector<Item>>())
    {
        text += std::exchange(separator, ",");
        if constexpr (std::is_same_v<Item, int>)
            text += std::to_string(item);
        else
            text += item;
    }
    return text;
}
} // namespace

const char* VarTypeName(VarType type)
{
    constexpr const char* kNames[] = {"bool",       "int",         "float", "string", "int list",
                                      "float list", "string list", "vec3",  "vec2",   "vec4"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "unknown";
}

bool AssignFromText(const RegisteredVar& variable, const std::string& text)
{
    if (!variable.ptr)
        return true;
    switch (variable.type)
    {
    case VarType::Bool:
        return Store(variable, ParseBool(text));
    case VarType::Int:
        return Store(variable, ParseInt(text));
    case VarType::Float:
        return Store(variable, ParseFloat(text));
    case VarType::String:
        return Store(variable, text);
    case VarType::IntVector:
        return Store(variable, ParseIntVector(text));
    case VarType::FloatVector:
        return Store(variable, ParseFloatVector(text));
    case VarType::StringVector:
        return Store(variable, SplitList(text));
    case VarType::Vec3:
        return StoreComponents<3>(variable, text);
    case VarType::Vec2:
        return StoreComponents<2>(variable, text);
    default:
        return true;
    }
}

bool AssignTypedText(const RegisteredVar& variable, const std::string& text)
{
    if (!variable.ptr)
        return false;
    switch (variable.type)
    {
    case VarType::Bool:
        return StoreIfRead(variable, TryParseBoolWord(Trim(text)));
    case VarType::Int:
        return StoreIfRead(variable, TryParseWholeInt(text));
    case VarType::Float:
        return StoreIfRead(variable, TryParseWholeFloat(text));
    case VarType::String:
        return Store(variable, text);
    case VarType::IntVector:
        return StoreIfRead(variable, ReadWholeItems<int>(text, TryParseWholeInt));
    case VarType::FloatVector:
        return StoreIfRead(variable, ReadWholeItems<float>(text, TryParseWholeFloat));
    case VarType::StringVector:
        return Store(variable, SplitList(text));
    case VarType::Vec3:
        return StoreWholeComponents<3>(variable, text);
    case VarType::Vec2:
        return StoreWholeComponents<2>(variable, text);
    default:
        return false;
    }
}

std::string RefusalText(const std::string& name, VarType type, const std::string& text)
{
    return name + " (" + VarTypeName(type) + ") cannot take \"" + text + '"';
}

std::string VariableText(const RegisteredVar& variable)
{
    switch (variable.type)
    {
    case VarType::Bool:
        return BoolText(*variable.As<bool>());
    case VarType::Int:
        return std::to_string(*variable.As<int>());
    case VarType::Float:
        return FormatGeneral(*variable.As<float>());
    case VarType::String:
        return *variable.As<std::string>();
    case VarType::IntVector:
        return ListText<int>(variable);
    case VarType::FloatVector:
        return JoinGeneral(*variable.As<std::vector<float>>());
    case VarType::StringVector:
        return ListText<std::string>(variable);
    case VarType::Vec3:
        return ComponentsText<3>(variable);
    case VarType::Vec2:
        return ComponentsText<2>(variable);
    case VarType::Vec4:
        return ComponentsText<4>(variable);
    }
    return {};
}
