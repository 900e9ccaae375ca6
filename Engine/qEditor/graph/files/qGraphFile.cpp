/*
 * Turns a graph into Lua source and back. Saving builds the whole text in memory, one
 * `table.insert` statement for each node and then for each link, and hands it over in one piece.
 * Loading runs the file in a fresh state, looks up the global table and reads its entries into
 * nodes and links. Writers and readers come in pairs that must agree on field names, so a field
 * added on one side needs its counterpart on the other.
 */
#include "graph/files/qGraphFile.h"

#include "graph/files/qLuaText.h"
#include "graph/qGraph.h"
#include "qNumberText.h"
#include "qText.h"

#include <iostream>
#include <map>

namespace
{

// Six significant digits are kept, so 1234.5678 is stored as 1234.57.
std::string Coordinates(float x, float y)
{
    return "x = " + LuaNumeral(x) + ", y = " + LuaNumeral(y);
}

void AppendProperties(std::string& text, const Node& node)
{
    // Sorted, since Lua gives them back in any order and an unchanged graph should make an unchanged file.
    const std::map<std::string_view, std::string_view> sorted(node.properties.begin(), node.properties.end());
    // The views in `sorted` point into the node's own strings, which outlive this loop.
    for (const auto& [key, value] : sorted)
        AppendLine(text, "    [", QuoteLuaString(key), "] = ", QuoteLuaString(value), ",");
}

void AppendPorts(std::string& text, const std::vector<Port>& ports)
{
    for (const Port& port : ports)
    {
        AppendLine(text, "    { name = ", QuoteLuaString(port.name), ", ", Coordinates(port.x, port.y),
                   ", label = ", QuoteLuaString(port.label), " },");
    }
}

void AppendNode(std::string& text, const Node& node)
{
    AppendLine(text, "table.insert(graph.nodes, {");
    AppendLine(text, "  id = ", std::to_string(node.id), ",");
    AppendLine(text, "  name = ", QuoteLuaString(node.name), ",");
    // The number of the enum value is what gets stored, so reordering NodeType would change what
    // existing files mean.
    AppendLine(text, "  type = ", QuoteLuaString(std::to_string(static_cast<int>(node.type))), ",");
    AppendLine(text, "  position = { ", Coordinates(node.position.x, node.position.y), " },");
    AppendLine(text, "  properties = {");
    AppendProperties(text, node);
    AppendLine(text, "  },");
    AppendLine(text, "  inputs = {");
    AppendPorts(text, node.inputs);
    AppendLine(text, "  },");
    AppendLine(text, "  outputs = {");
    AppendPorts(text, node.outputs);
    AppendLine(text, "  }");
    AppendLine(text, "})");
    AppendLine(text);
}

void AppendLink(std::string& text, const Link& link)
{
    AppendLine(text, "table.insert(graph.links, { fromNodeId = ", std::to_string(link.fromNodeId),
               ", fromPort = ", QuoteLuaString(link.fromPort), ", toNodeId = ", std::to_string(link.toNodeId),
               ", toPort = ", QuoteLuaString(link.toPort), " })");
}

int ReadInt(const lua::Value& field)
{
    return TruncateToInt(field.ToNumber());
}

ImVec2 ReadPoint(const lua::Value& table)
{
    return {static_cast<float>(table["x"].ToNumber()), static_cast<float>(table["y"].ToNumber())};
}

// The direction of a port is not stored in its entry; it follows from the list the entry was found
// in, which is why the caller passes `isOutput`.
std::vector<Port> ReadPorts(const lua::Value& list, bool isOutput)
{
    std::vector<Port> ports;
    for (const lua::Value& entry : list.Tables())
    {
        const ImVec2 offset = ReadPoint(entry);
        ports.push_back({entry["name"].ToText(), isOutput, offset.x, offset.y, entry["label"].ToText()});
    }
    return ports;
}

Node ReadNode(const lua::Value& entry)
{
    Node node{.id = ReadInt(entry["id"]),
              .name = entry["name"].ToText(),
              .type = static_cast<NodeType>(ReadInt(entry["type"])),
              .position = ReadPoint(entry["position"]),
              .inputs = ReadPorts(entry["inputs"], false),
              .outputs = ReadPorts(entry["outputs"], true)};
    for (const auto& [key, value] : entry["properties"].Pairs())
        node.set_property(key.ToText(), value.ToText());
    return node;
}

Link ReadLink(const lua::Value& entry)
{
    return {ReadInt(entry["fromNodeId"]), entry["fromPort"].ToText(), ReadInt(entry["toNodeId"]),
            entry["toPort"].ToText()};
}

} // namespace

std::string GraphFileText(const NodeGraphExecutor& graph)
{
    std::string text;
    AppendLine(text, "graph = {}");
    AppendLine(text, "graph.nodes = {}");
    for (const Node& node : graph.nodes)
        AppendNode(text, node);
    // Links name their nodes by id and not by place in the list, so the order of the nodes does
    // not matter to them.
    AppendLine(text, "graph.links = {}");
    for (const Link& link : graph.links)
        AppendLink(text, link);
    return text;
}

bool SaveGraphToLua(const NodeGraphExecutor& graph, const std::string& path, std::string* reason)
{
    return WriteLuaFile(path, GraphFileText(graph), reason);
}

bool LoadGraphFromLua(NodeGraphExecutor& graph, const std::string& path)
{
    lua::State state = MakeOpeningState();
    if (const lua::Result run = state.RunFile(path); !run)
    {
        std::cout << "Failed to load graph: " << EscapeControlCharacters(run.error) << '\n';
        return false;
    }
    const lua::Value table = state.Global(kGraphGlobal);
    if (!table.IsTable())
        return false;

    // Nothing below returns false, so the old contents can go now. Clearing them any earlier would
    // lose the graph when the file fails to run or leaves no table.
    graph.nodes.clear();
    graph.links.clear();
    for (const lua::Value& entry : table["nodes"].Tables())
        graph.nodes.push_back(ReadNode(entry));
    for (const lua::Value& entry : table["links"].Tables())
        graph.links.push_back(ReadLink(entry));
    // The ids were taken from the file as they stand, so the next free one must be worked out
    // again, or a new node could get an id already in use.
    graph.UpdateNextIdFromNodes();
    return true;
}

lua::State MakeOpeningState()
{
    // Table is needed by the `table.insert` calls that graph files are made of.
    return lua::State{lua::Library::Base, lua::Library::Table, lua::Library::String, lua::Library::Math};
}
