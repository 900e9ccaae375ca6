#pragma once

#include "registry/qFunctionRegistry.h"

#include <optional>
#include <string>
#include <vector>

// What a person types for a registered function is read as strictly as what they type for a variable: all of each
// text must read as its parameter's type. Graphs and scripts hand texts to the invokers, which read them leniently.

/// The texts that the function's invoker reads as typed: the same texts, bools written as "true" or "false". Nothing
/// when one of them does not read as its parameter's type; then `refusal`, if given, names that argument, the type it
/// needs and the text: color (vec3) cannot take "a,b". A parameter whose type has no typed reading takes any text, and
/// so does every parameter of a record that lists no types.
[[nodiscard]] std::optional<std::vector<std::string>> ReadTypedArguments(const FunctionRecord& function,
                                                                         const std::vector<std::string>& texts,
                                                                         std::string* refusal = nullptr);
