/*
 * Reads a list of texts by running a Lua file in a short-lived state of its own and copying the
 * strings out. The four public loaders share `LoadTextList` and differ in name only.
 */
#include "qLuaLists.h"

#include "qLuaFiles.h"
#include "qText.h"

#include <iostream>

namespace
{

std::vector<std::string> LoadTextList(const std::string& listFile)
{
    // Declared before `list`, so it closes after the values that refer to it are gone.
    lua::State state{lua::Library::Base, lua::Library::String, lua::Library::Table, lua::Library::Math};
    const LuaFileResult list = RunLuaFile(state, listFile);
    // `NotFound` is tested first, which keeps a missing list silent.
    if (list.status == LuaFileStatus::NotFound || !ExpectLuaTable(list, listFile))
        return {};

    // By index, as the traversal order of a table is not the order in which its entries were written.
    std::vector<std::string> texts;
    for (int index = 1, count = list.value.Length(); index <= count; ++index)
    {
        const lua::Value entry = list.value[index];
        // Strict reading: a number such as 5 is reported, not converted. A nil within the length
        // is skipped silently.
        if (std::optional<std::string> text = entry.AsString())
            texts.push_back(std::move(*text));
        else if (!entry.IsNil())
            std::cerr << "[Lua] Entry " << index << " of " << EscapeControlCharacters(listFile) << " is not a text"
                      << std::endl;
    }
    return texts;
}

} // namespace

std::vector<std::string> LoadTextureListFromLua(const std::string& listFile)
{
    return LoadTextList(listFile);
}

std::vector<std::string> LoadMaterialsFromLua(const std::string& listFile)
{
    return LoadTextList(listFile);
}

std::vector<std::string> LoadMaterialListFromLua(const std::string& listFile)
{
    return LoadTextList(listFile);
}

std::vector<std::string> LoadModelListFromLua(const std::string& listFile)
{
    return LoadTextList(listFile);
}
