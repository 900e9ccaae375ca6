/*
 * Renders the function registry as a Markdown table and compares it with docs/functions.md. RowOf
 * makes one line per record, PageFromRegistry puts the sorted lines under the introduction, and
 * the test can write that page to disk before it compares.
 */
#include "graph/qNodeFactory.h"
#include "registry/qFunctionRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace
{

constexpr const char* kUpdateSwitch = "QUARN_UPDATE_DOCS";

constexpr const char* kIntroduction = R"(# Registered functions

Every function that the console, a graph and a script can call by name; see [Graphs and scripts](scripting.md). The
parameter names are the input pins of the function's node, and a result leaves by the pin `out_` and the function's
name. What each function does is written on its declaration.

This page is produced from the registry, and a test fails when the two differ. To renew it:
`QUARN_UPDATE_DOCS=1 ./test.sh -R FunctionList`

| Function | Parameters | Result |
|---|---|---|
)";

std::string RowOf(const FunctionRecord& record)
{
    std::string parameters;
    // Names and types are paired by index, so paramTypes must be at least as long as paramNames.
    for (std::size_t i = 0; i < record.paramNames.size(); ++i)
        parameters += (i > 0 ? ", `" : "`") + record.paramNames[i] + "` " + NormalizePinTypeName(record.paramTypes[i]);
    const std::string result = record.HasResult() ? NormalizePinTypeName(record.returnType) : "";
    return "| `" + record.name + "` | " + parameters + " | " + result + " |\n";
}

std::string PageFromRegistry()
{
    // The map sorts the rows by name, and try_emplace keeps the first record of a name that is
    // registered repeatedly.
    std::map<std::string, std::string> rows;
    for (const FunctionRecord& record : GetFunctionRegistry())
        rows.try_emplace(record.name, RowOf(record));

    std::string page = kIntroduction;
    for (const auto& [name, row] : rows)
        page += row;
    return page;
}

TEST(FunctionList, TheDocumentMatchesTheRegistry)
{
    const std::filesystem::path document = SourcePath("docs/functions.md");
    // Only the variable's presence counts, so even a value of 0 rewrites the document.
    if (std::getenv(kUpdateSwitch))
        WriteTestFile(document, PageFromRegistry());
    EXPECT_EQ(ReadTestFile(document), PageFromRegistry());
}

} // namespace
