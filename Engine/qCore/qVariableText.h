#pragma once

#include "qVariableRegistry.h"

#include <string>

/// The type as messages name it.
const char* VarTypeName(VarType type);

/// Parses `text` by the variable's type and stores it. A bad text changes nothing: for a vec3 or vec2 the result is
/// false, for an int or float the exception of `ParseInt` or `ParseFloat` passes on.
[[nodiscard]] bool AssignFromText(const RegisteredVar& variable, const std::string& text);

/// As `AssignFromText`, but false for every bad text.
[[nodiscard]] QCORE_API bool TryAssignFromText(const RegisteredVar& variable, const std::string& text);

/// The value as a text that `AssignFromText` reads: floats with six significant digits, commas between items.
QCORE_API std::string VariableText(const RegisteredVar& variable);
