#pragma once

#include "qLuaValue.h"
#include "qVariableRegistry.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The registries only point at their variables. Those that files and graphs declare live in a `VariableValue`.

using VariableValue = std::variant<bool, int, float, std::string, Vec3, Vec2>;

/// The registry entry that points into `storage`.
RegisteredVar PointAt(VariableValue& storage);

/// Moves `value` into fresh storage, which lasts until the program ends, and points at it.
RegisteredVar KeepVariable(VariableValue value);

/// A Lua value as a "bool", "int", "float" or "string", by Lua's own conversions. Nothing for any other type.
std::optional<VariableValue> ReadScalarVariable(std::string_view type, const lua::Value& value);
