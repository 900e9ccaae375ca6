/*
 * Turns registered variables into text and text into variables by way of `kTraits`, a table with
 * one row of names and function pointers for each type. The public functions pick a row by
 * `VarType` or by the graphs' type name and call through it. Each row has a lenient reader, which
 * may skip or ignore parts of the text, and a strict one for typed input. The row functions trust
 * the variable's type and pointer, so null is checked before a reader is called.
 */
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
        // Items without a number are skipped, so "1,x,3" gives two numbers, while `ReadWholeItems`
        // refuses such a list.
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

// `As` gives null for any other type and is not checked here, so `T` must be the storage type of
// the row that uses this. The constant result lets callers return the call directly.
template <typename T>
bool Store(const RegisteredVar& variable, T value)
{
    *variable.As<T>() = std::move(value);
    return true;
}

template <std::size_t Count>
bool StoreComponents(const RegisteredVar& variable, const std::string& text)
{
    // Scanned into a local array first, so a text with too few numbers leaves the variable
    // untouched.
    std::array<float, Count> components{};
    if (ScanFloats(text, components) != Count)
        return false;
    // Copied as bytes, because one `VarType` stands for several structs, such as `Vec3` and
    // `glm::vec3`, that hold the same consecutive floats.
    std::memcpy(variable.ptr, components.data(), sizeof components);
    return true;
}

template <typename T>
bool StoreIfRead(const RegisteredVar& variable, std::optional<T> value)
{
    // Without a value the right side never runs: nothing is written and the result is false.
    return value && Store(variable, std::move(*value));
}

// All or nothing: the first item that `read` refuses discards the list, so the variable keeps its
// old items. Empty text has no items and gives an empty list, not a refusal, so it clears the
// variable.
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
bool StoreWholeComponents(const RegisteredVar& variable, const std::string& text)
{
    std::array<float, Count> components{};
    std::size_t length = 0;
    // Three conditions make a text whole: enough numbers, only white space after them, and no
    // infinity or NaN. "1,2,3 x" has enough for a `Vec3`, but the "x" left after trimming refuses
    // it. Scanning comes first because it sets `length`.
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
        // `exchange` hands out the empty separator once and a comma from then on, so 1, 2 and 3
        // become "1,2,3" with no comma at either end.
        text += std::exchange(separator, ",");
        if constexpr (std::is_same_v<Item, int>)
            text += std::to_string(item);
        else
            text += item;
    }
    return text;
}

// For a `Read` that returns a plain value and so cannot refuse. With `ParseBool`, every text but
// "true" and "1" stores false, even "TRUE", which the strict `ReadBoolWord` takes as true.
template <typename T, auto Read>
bool StoreLenient(const RegisteredVar& variable, const std::string& text)
{
    return Store<T>(variable, Read(text));
}

/// Stores what `Read` makes of the text, if anything.
template <auto Read>
bool StoreIfReads(const RegisteredVar& variable, const std::string& text)
{
    // `T` is deduced from the optional that `Read` returns, so `Read` has to yield exactly the
    // storage type of the variable.
    return StoreIfRead(variable, Read(text));
}

std::optional<int> ReadLeadingInt(const std::string& text)
{
    return TryParseInt(text);
}

std::optional<float> ReadLeadingFloat(const std::string& text)
{
    return TryParseFloat(text);
}

std::optional<bool> ReadBoolWord(const std::string& text)
{
    // `TryParseBoolWord` does not trim, so the blanks around " True " have to go first.
    return TryParseBoolWord(Trim(text));
}

std::optional<std::vector<int>> ReadWholeInts(const std::string& text)
{
    return ReadWholeItems<int>(text, TryParseWholeInt);
}

std::optional<std::vector<float>> ReadWholeFloats(const std::string& text)
{
    return ReadWholeItems<float>(text, TryParseWholeFloat);
}

std::string StringOf(const std::string& text)
{
    return text;
}

std::vector<std::string> ListOf(const std::string& text)
{
    return SplitList(text);
}

// Leaves the variable alone and says so, which makes `AssignTypedText` report a refusal.
bool TakeNothing(const RegisteredVar&, const std::string&)
{
    return false;
}

// Also leaves the variable alone but claims success, so `SetFromString` prints no parse failure
// for such a type.
bool IgnoreText(const RegisteredVar&, const std::string&)
{
    return true;
}

std::string BoolVariableText(const RegisteredVar& variable)
{
    return BoolText(*variable.As<bool>());
}

std::string IntVariableText(const RegisteredVar& variable)
{
    return std::to_string(*variable.As<int>());
}

std::string FloatVariableText(const RegisteredVar& variable)
{
    return FormatGeneral(*variable.As<float>());
}

std::string StringVariableText(const RegisteredVar& variable)
{
    return *variable.As<std::string>();
}

std::string FloatListText(const RegisteredVar& variable)
{
    return JoinGeneral(*variable.As<std::vector<float>>());
}

std::string NoText(const RegisteredVar&)
{
    return {};
}

// Numbers pass through `float`, which holds every integer only up to 16777216 in size: an `int` of
// 16777217 comes out as 16777216.
template <typename T>
VariantValue ScalarVariant(const void* storage)
{
    const T& value = *static_cast<const T*>(storage);
    if constexpr (std::is_same_v<T, bool>)
        return VariantValue::FromBool(value);
    else if constexpr (std::is_same_v<T, std::string>)
        return VariantValue::FromString(value);
    else
        return VariantValue::FromNumber(static_cast<float>(value));
}

VariantValue Vec3Variant(const void* storage)
{
    const auto* components = static_cast<const float*>(storage);
    return VariantValue::FromVec3({components[0], components[1], components[2]});
}

VariantValue Vec2Variant(const void* storage)
{
    const auto* components = static_cast<const float*>(storage);
    return VariantValue::FromVec2({components[0], components[1]});
}

VariantValue NoVariant(const void*)
{
    return VariantValue::FromString("");
}

// Reads into a local variable through the same lenient reader that registered variables use, so a
// graph's value and a variable take a text alike. When the reader refuses, the result still
// carries a value, that of the untouched `storage`, such as 0 for an `int`, with `isRead` false.
template <typename T>
TextValue ReadValue(const std::string& text)
{
    T storage{};
    const RegisteredVar variable{&storage, VarTypeOf<T>()};
    const VarTypeTraits& traits = TraitsOf(variable.type);
    const bool isRead = traits.readLenient(variable, text);
    return {traits.variant(&storage), isRead};
}

TextValue TextItself(const std::string& text)
{
    return {VariantValue::FromString(text), true};
}

// The graphs' names of the types, which graph, variables and layout files hold.
constexpr char kUnknownValueType[] = "unknown";

/// One row a `VarType`, in its order.
constexpr VarTypeTraits kTraits[] = {
    {"bool", "bool", "false", StoreLenient<bool, ParseBool>, ReadValue<bool>, StoreIfReads<ReadBoolWord>,
     BoolVariableText, ScalarVariant<bool>, 0},
    {"int", "int", "0", StoreIfReads<ReadLeadingInt>, ReadValue<int>, StoreIfReads<TryParseWholeInt>, IntVariableText,
     ScalarVariant<int>, 0},
    {"float", "float", "0", StoreIfReads<ReadLeadingFloat>, ReadValue<float>, StoreIfReads<TryParseWholeFloat>,
     FloatVariableText, ScalarVariant<float>, 0},
    {"string", "string", "", StoreLenient<std::string, StringOf>, ReadValue<std::string>,
     StoreLenient<std::string, StringOf>, StringVariableText, ScalarVariant<std::string>, 0},
    {"int list", kUnknownValueType, "", StoreLenient<std::vector<int>, ParseIntVector>, TextItself,
     StoreIfReads<ReadWholeInts>, ListText<int>, NoVariant, 0},
    {"float list", kUnknownValueType, "", StoreLenient<std::vector<float>, ParseFloatVector>, TextItself,
     StoreIfReads<ReadWholeFloats>, FloatListText, NoVariant, 0},
    {"string list", kUnknownValueType, "", StoreLenient<std::vector<std::string>, ListOf>, TextItself,
     StoreLenient<std::vector<std::string>, ListOf>, ListText<std::string>, NoVariant, 0},
    // Graph files and exported scripts hold a new variable's text, and the vectors' have always had decimals there,
    // while `VariableText` writes "0,0,0". Both read the same, so files of either kind keep working.
    {"vec3", "vec3", "0.0,0.0,0.0", StoreComponents<3>, ReadValue<Vec3>, StoreWholeComponents<3>, ComponentsText<3>,
     Vec3Variant, 3},
    {"vec2", "vec2", "0.0,0.0", StoreComponents<2>, ReadValue<Vec2>, StoreWholeComponents<2>, ComponentsText<2>,
     Vec2Variant, 2},
    {"vec4", kUnknownValueType, "", IgnoreText, TextItself, TakeNothing, ComponentsText<4>, NoVariant, 4},
};

// Catches a missing or surplus row but not two that are swapped, and relies on `Vec4` staying the
// last `VarType`.
static_assert(std::size(kTraits) == static_cast<std::size_t>(VarType::Vec4) + 1, "One row a VarType");

/// What a type that is no `VarType` is read and written as.
constexpr VarTypeTraits kUnknownTraits = {"unknown", kUnknownValueType, "", IgnoreText, TextItself, TakeNothing,
                                          NoText,    NoVariant,         0};
} // namespace

const VarTypeTraits& TraitsOf(VarType type)
{
    // A negative value becomes a huge index, so the one comparison below turns away values on both
    // sides of the table.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kTraits) ? kTraits[index] : kUnknownTraits;
}

const VarTypeTraits* FindValueTypeTraits(std::string_view valueType)
{
    const auto found = std::ranges::find(kTraits, valueType, &VarTypeTraits::valueType);
    // Several rows share the name "unknown", and the search would stop at the first, the int list;
    // the name therefore counts as not found.
    return valueType == kUnknownValueType || found == std::end(kTraits) ? nullptr : &*found;
}

const char* VarTypeName(VarType type)
{
    return TraitsOf(type).name;
}

bool AssignFromText(const RegisteredVar& variable, const std::string& text)
{
    // A null pointer counts as success with nothing written, so `SetFromString` stays silent about
    // it; `AssignTypedText` refuses it instead.
    return !variable.ptr || TraitsOf(variable.type).readLenient(variable, text);
}

TextValue ReadValueLeniently(std::string_view valueType, const std::string& text)
{
    const VarTypeTraits* traits = FindValueTypeTraits(valueType);
    // A type name without a row keeps the text as a string value and counts as read.
    return traits ? traits->readValue(text) : TextItself(text);
}

bool AssignTypedText(const RegisteredVar& variable, const std::string& text)
{
    return variable.ptr && TraitsOf(variable.type).readStrict(variable, text);
}

std::string RefusalText(const std::string& name, VarType type, const std::string& text)
{
    // The text goes in as it stands, control characters included.
    return name + " (" + VarTypeName(type) + ") cannot take \"" + text + '"';
}

std::string VariableText(const RegisteredVar& variable)
{
    // Needs a pointer that is not null: unlike the two assigning functions, this one does not
    // check before the row's function reads through it.
    return TraitsOf(variable.type).text(variable);
}
