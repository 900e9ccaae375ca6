#pragma once

#include "graph/qNode.h"

#include <string>

// What the node factories of `NodeGraphExecutor` share.

/// Where the factories put output ports, from the node's left edge.
inline constexpr float kOutputPortX = 250.0f;

/// Appends the port to the node's inputs or outputs and declares its `ValueType`, if one is given.
void AddPort(Node& node, Port port, const char* type = nullptr);

/// A random identifier of up to 16 hexadecimal digits.
std::string GenerateInternalId();

/// A parameter name as a label: "panel_index" gives "Panel Index".
std::string PrettifyName(const std::string& name);

/// The `ValueType` for one of a `FunctionRecord`'s type names; `ValueType::kVariant` when none fits.
std::string NormalizePinTypeName(const std::string& typeName);
