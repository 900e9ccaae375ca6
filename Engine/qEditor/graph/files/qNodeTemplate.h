#pragma once

#include <string>

struct Node;

/// Makes `node` the behaviour node that a template file describes; the caller gives it its id and position. Every
/// field is optional:
///
///     return {
///         name = "Mix",
///         size = { width = 250, height = 120 },
///         inputs = { { name = "a", y = 40 }, { name = "b", y = 65 } },
///         outputs = { { name = "sum", y = 40 } },
///         ui = { { type = "checkbox", label = "Enabled", property = "enabled", y = 90 } },
///         logic = { output_expr_sum = "a + b" },
///     }
///
/// A failure is reported on standard error, leaves `node` as it was and returns false.
bool LoadTemplateFromLua(const std::string& path, Node& node);
