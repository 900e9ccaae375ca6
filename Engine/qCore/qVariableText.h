#pragma once

#include "qVariableRegistry.h"

#include <string>

/// The type as messages name it.
const char* VarTypeName(VarType type);

/// Parses `text` by the variable's type and stores it. A bad text changes nothing: for a vec3 or vec2 the result is
/// false, for an int or float the exception of `ParseInt` or `ParseFloat` passes on.
[[nodiscard]] bool AssignFromText(const RegisteredVar& variable, const std::string& text);
