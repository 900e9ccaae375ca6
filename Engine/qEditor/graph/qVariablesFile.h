#pragma once

#include <filesystem>
#include <string>

class GraphVariableRegistry;
struct NodeGraphExecutor;

// The variables of the graph file "a.lua" are kept beside it in "a_vars.lua", and loaded at start-up:
//
//     variables = {
//         { name = "target", type = "vec3", value = {0, 1.5, 0} }
//     }

/// Adds the variable to the variables file of `graphFilePath`, or gives its entry the new value. Names outside
/// `g_graphRuntime.localVarNames` are left out. A failure is reported on standard error, keeps the old file and returns
/// false.
bool SaveVariableToFile(const std::string& name, const std::string& type, const std::string& value,
                        const std::string& graphFilePath);

/// The same for any name: for what the user types into a variable, which is the user's and not a script's.
bool WriteVariableToFile(const std::string& name, const std::string& type, const std::string& value,
                         const std::string& graphFilePath);

/// Writes the variable of every Variable node of `graph`, with the value that its node shows, to the variables file
/// of `graph.graphFilePath`, and keeps the file's other entries. False when one of them could not be written.
bool SaveGraphVariables(const NodeGraphExecutor& graph);

/// Where the variables of the graph file `graphFile` are kept: "a.graph.lua" has "a.graph_vars.lua" beside it, and
/// a graph of no file has "_vars.lua" in the working directory.
std::filesystem::path VariablesFileOf(const std::filesystem::path& graphFile);

/// Removes the variable from the variables file of `graphFilePath`, if there is such a file. A failure is reported on
/// standard error, keeps the old file and returns false.
bool RemoveVariableFromFile(const std::string& name, const std::string& graphFilePath);

/// Registers the variables of every "*_vars.lua" below `folder`: on disk when the folder exists, else in the archives.
/// A file that fails is skipped.
QEDITOR_API void LoadLocalVarsFromFile(const std::string& folder, GraphVariableRegistry& registry);
