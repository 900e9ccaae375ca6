#pragma once

#include "qVariableRegistry.h"

#include <string>

/// The type as messages name it.
QCORE_API const char* VarTypeName(VarType type);

/// Parses `text` by the variable's type and stores it. A bad text changes nothing: for a vec3 or vec2 the result is
/// false, for an int or float the exception of `ParseInt` or `ParseFloat` passes on.
[[nodiscard]] bool AssignFromText(const RegisteredVar& variable, const std::string& text);

/// Stores a text that a person typed, only when all of it reads as the variable's type, white space around it aside:
/// a bool takes "true", "false", "1" or "0" in any case; an int a decimal integer within range; a float a finite
/// number; a list only items that each read so; a vec3 or vec2 all its numbers and nothing after them; a string any
/// text. False, with the variable unchanged, for anything else and for a type that cannot be typed.
[[nodiscard]] QCORE_API bool AssignTypedText(const RegisteredVar& variable, const std::string& text);

/// Why a variable refused a typed text, naming both and the variable's type: wireframe (bool) cannot take "banana".
QCORE_API std::string RefusalText(const std::string& name, VarType type, const std::string& text);

/// The value as a text that `AssignFromText` reads: floats with six significant digits, commas between items.
QCORE_API std::string VariableText(const RegisteredVar& variable);
