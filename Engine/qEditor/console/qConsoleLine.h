#pragma once

// What a line typed into the console means. The window is in qConsole.h.

#include "qVariant.h"

#include <string>
#include <vector>

/// The completions of the line's first word, each behind the tag of its source: the commands that begin with it, the
/// variables whose short name contains it, then the functions that begin with it.
std::vector<std::string> CompleteConsoleLine(const std::string& line);

/// A completion without its tag.
std::string CompletionText(const std::string& completion);

/// Shows ("name") or sets ("name = value", "name value") a variable, which goes by what follows the last dot of its
/// name; else calls a function with that many arguments, only when each reads whole as its parameter's type; else runs
/// a command. The outcome goes to the log: a refused value or argument, or an unknown command, alone.
void ExecuteConsoleLine(const std::string& line);

/// True for Boolean true, a Number other than 0 and the Strings "true" and "1".
bool VariantToBool(const VariantValue& value);
