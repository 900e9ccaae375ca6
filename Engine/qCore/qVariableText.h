#pragma once

#include "qVariableRegistry.h"
#include "qVariant.h"

#include <cstddef>
#include <string>
#include <string_view>

/// A text read as a value that graphs hold.
struct TextValue
{
    VariantValue value;
    bool isRead = false; ///< The text gave a whole value of the type; when false, `value` is the type's default.
};

/// What is known of one variable type, in one row of one table.
struct VarTypeTraits
{
    const char* name;        ///< As messages name it: "int list".
    const char* valueType;   ///< What graphs call a value of it ("vec3"); "unknown" when they cannot hold one.
    const char* defaultText; ///< What a new variable of it starts with in a graph.
    /// Stores the text, reading what it can: see `AssignFromText`.
    bool (*readLenient)(const RegisteredVar& variable, const std::string& text);
    /// `readLenient` into a value of its own: see `ReadValueLeniently`.
    TextValue (*readValue)(const std::string& text);
    /// Stores the text only when all of it reads: see `AssignTypedText`.
    bool (*readStrict)(const RegisteredVar& variable, const std::string& text);
    /// See `VariableText`.
    std::string (*text)(const RegisteredVar& variable);
    /// The value at the storage as graphs and functions take it: an int as a Number, and the empty String for a type
    /// that they cannot hold.
    VariantValue (*variant)(const void* storage);
    std::size_t components; ///< Of a vector of floats; 0 for any other type.
};

/// The row of `type`; for a number that is no `VarType`, a row that reads nothing and names it "unknown".
QCORE_API const VarTypeTraits& TraitsOf(VarType type);

/// The row whose `valueType` that is, or null for "unknown" and any other text.
QCORE_API const VarTypeTraits* FindValueTypeTraits(std::string_view valueType);

/// The type as messages name it.
QCORE_API const char* VarTypeName(VarType type);

/// Stores what `text` starts with by the variable's type, the lenient reading: a bool is true only for "true" and
/// "1"; an int or float is the number that the text starts with, after white space ("2.5px" is 2.5, and 2 for an
/// int); a vec3 or vec2 takes the numbers that the text starts with, when there are enough of them; a list takes the
/// items that read and skips the others; a string any text. Where the text gives no value of the type, nothing is
/// stored and the result is false, for the caller to report: a variable keeps its value, and a new one its type's
/// default. Never throws.
[[nodiscard]] bool AssignFromText(const RegisteredVar& variable, const std::string& text);

/// The lenient reading of `AssignFromText` into a new value of the type that graphs name `valueType` ("int",
/// "vec3"), an int as a Number: a text that gives no value of the type gives the type's default, with `isRead` false.
/// Any other name, "unknown" among them, reads as the text itself, a String.
QCORE_API TextValue ReadValueLeniently(std::string_view valueType, const std::string& text);

/// Stores a text that a person typed, only when all of it reads as the variable's type, white space around it aside:
/// a bool takes "true", "false", "1" or "0" in any case; an int a decimal integer within range; a float a finite
/// number; a list only items that each read so; a vec3 or vec2 all its numbers and nothing after them; a string any
/// text. False, with the variable unchanged, for anything else and for a type that cannot be typed.
[[nodiscard]] QCORE_API bool AssignTypedText(const RegisteredVar& variable, const std::string& text);

/// Why a variable refused a typed text, naming both and the variable's type: wireframe (bool) cannot take "banana".
QCORE_API std::string RefusalText(const std::string& name, VarType type, const std::string& text);

/// The value as a text that `AssignFromText` reads: floats with six significant digits, commas between items.
QCORE_API std::string VariableText(const RegisteredVar& variable);
