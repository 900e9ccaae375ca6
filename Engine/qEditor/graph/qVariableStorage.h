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

/// A variable of the type that graphs name `valueType` ("int", "vec3"), read from `text` by the lenient reading of
/// `AssignFromText`, with `isRead` false where the type's default had to stand in. Nothing for a type that has no
/// storage.
std::optional<VariableValue> ReadVariableLeniently(std::string_view valueType, const std::string& text, bool& isRead);

/// A Lua value as a "bool", "int", "float" or "string", by Lua's own conversions. Nothing for any other type.
std::optional<VariableValue> ReadScalarVariable(std::string_view type, const lua::Value& value);
