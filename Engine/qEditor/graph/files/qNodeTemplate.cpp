/*
 * Runs a template file and builds a node from the table it returns. Complaint sorts out the
 * failures first, so the readers deal only with a table and fall back to a default field by field.
 * The size is read before the pins because the outputs sit at the right edge, and the `logic`
 * entries are applied last.
 */
#include "graph/files/qNodeTemplate.h"

#include "graph/files/qLuaText.h"
#include "graph/qGraph.h"
#include "qLuaFiles.h"
#include "qText.h"

#include <iostream>

namespace
{

constexpr char kMessageTag[] = "[LoadTemplateFromLua] ? ";
const ImVec2 kDefaultPosition{50.0f, 50.0f};
constexpr int kDefaultWidth = 250;
constexpr int kDefaultHeight = 120;
constexpr float kItemX = 10.0f;
constexpr float kItemWidth = 140.0f;

/// What is wrong with the template, or the empty text.
std::string Complaint(const LuaFileResult& run, const std::string& path)
{
    switch (run.status)
    {
    case LuaFileStatus::NotFound:
        return "File not found: " + path;
    case LuaFileStatus::LoadFailed:
        return "Lua load error: " + run.error;
    case LuaFileStatus::RunFailed:
        return "Execution failed: " + run.error;
    default:
        // A file can run without error and still return something other than a table.
        return run.value.IsTable() ? "" : "Invalid returned table.";
    }
}

int RoundedOr(const lua::Value& field, int fallback)
{
    // AsNumber serves only as the test here, so a size of 0 is kept and the fallback is for a
    // field that holds no number.
    return field.AsNumber() ? field.ToInt() : fallback;
}

float ReadY(const lua::Value& entry)
{
    return static_cast<float>(entry["y"].AsNumber().value_or(0.0));
}

// All pins of one list share `x`: 0 for inputs, the node's width for outputs. Only `y` comes from
// the template.
std::vector<Port> ReadPins(const lua::Value& list, bool isOutput, float x)
{
    std::vector<Port> pins;
    for (const lua::Value& entry : list.Tables())
        pins.push_back({entry["name"].AsString().value_or(isOutput ? "output" : "input"), isOutput, x, ReadY(entry)});
    return pins;
}

const char* InitialValueOf(const NodeTemplateItem& item)
{
    if (item.type == "checkbox")
        return BoolText(false);
    return item.type == "number_input" || item.type == "float_value" ? "0.0" : "";
}

void AddItem(Node& node, const lua::Value& entry)
{
    const NodeTemplateItem item{.type = entry["type"].AsString().value_or("label"),
                                .label = entry["label"].AsString().value_or("Label"),
                                .property = entry["property"].AsString().value_or(""),
                                .offset = {kItemX, ReadY(entry)},
                                .width = kItemWidth};
    // Gives the property a starting value at once, so that it exists before the user touches the
    // item.
    node.set_property(item.property, InitialValueOf(item));
    node.templateItems.push_back(item);
}

Node ReadTemplate(const lua::Value& table)
{
    const int width = RoundedOr(table["size"]["width"], kDefaultWidth);
    const int height = RoundedOr(table["size"]["height"], kDefaultHeight);
    Node node{.id = kNoNode,
              .name = table["name"].AsString().value_or("UnnamedNode"),
              .type = NodeType::Behavior,
              .position = kDefaultPosition,
              .inputs = ReadPins(table["inputs"], false, 0.0f),
              .outputs = ReadPins(table["outputs"], true, static_cast<float>(width))};

    node.set_property("width", std::to_string(width));
    node.set_property("height", std::to_string(height));
    for (const lua::Value& entry : table["ui"].Tables())
        AddItem(node, entry);
    // Comes after the sizes and the items, so a `logic` entry wins over them: with a checkbox on
    // `enabled`, `logic = { enabled = true }` replaces the unticked starting value.
    for (const auto& [key, value] : table["logic"].Pairs())
        node.set_property(key.ToText(), SettingText(value));
    return node;
}

} // namespace

bool LoadTemplateFromLua(const std::string& path, Node& node)
{
    lua::State state{lua::Library::Base, lua::Library::Package};
    const LuaFileResult run = RunLuaFile(state, path, LuaFileSource::DiskOnly);
    if (const std::string complaint = Complaint(run, path); !complaint.empty())
    {
        std::cerr << kMessageTag << EscapeControlCharacters(complaint) << '\n';
        return false;
    }
    // This overwrites the whole node, its id included, which becomes kNoNode. The caller must
    // therefore set the id and position after this call and not before.
    node = ReadTemplate(run.value);
    std::cout << kMessageTag << "Loaded template: " << EscapeControlCharacters(node.name) << '\n';
    return true;
}
