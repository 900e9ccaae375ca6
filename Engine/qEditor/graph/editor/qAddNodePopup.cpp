/*
 * Draws the add-node popup's contents frame by frame and makes the node whose entry is clicked.
 * The search text, the opening flag and the switch for global variables live in
 * `g_nodeEditor.popup`, so they last between frames; StartAddNodeSearch sets the first two for the
 * next draw. Built-in nodes and variables create their nodes while they are being listed, whereas
 * functions and templates hand back the choice and the node is made after their loop.
 */
#include "graph/editor/qAddNodePopup.h"

#include "graph/editor/qGraphEditing.h"
#include "graph/editor/qNodeEditorState.h"
#include "graph/qGraph.h"
#include "qEditorGlobals.h"
#include "qNodeSupport.h"
#include "qText.h"
#include "registry/qFunctionRegistry.h"
#include "ui/qUIScopes.h"

#include <algorithm>
#include <map>
#include <unordered_set>
#include <utility>

namespace
{

constexpr std::size_t kSearchCapacity = 128;
const ImVec2 kListSize{400.0f, 300.0f};

struct BuiltInEntry
{
    const char* label;
    NodeType type;
    std::vector<std::string_view> aliases; ///< What the search finds besides the label.
};

const BuiltInEntry kBuiltInEntries[] = {
    {"Entry", NodeType::Entry},
    {"Condition", NodeType::Condition},
    {"Tick", NodeType::Tick},
    {"Timer", NodeType::Timer},
    {"KeyPress", NodeType::KeyPress},
    {"MouseClick", NodeType::MouseClick},
    {"DelayInterp", NodeType::DelayInterp},
    {"MoveTo", NodeType::MoveTo, {"towards", "approach", "count", "value"}},
};

bool MatchesSearch(std::string_view name)
{
    // Both sides are lowered, so case does not matter. An empty search is found at position 0 of
    // every name and so lists everything.
    return ToLower(name).find(ToLower(g_nodeEditor.popup.search)) != std::string::npos;
}

bool Choose(const std::string& label)
{
    // This draws the entry as well as testing it, so callers put Choose last in their conditions:
    // an entry that fails the search is then never drawn.
    const bool isChosen = g_UIContext->Selectable(label);
    if (isChosen)
        g_UIContext->CloseCurrentPopup();
    return isChosen;
}

void ListBuiltInNodes(NodeGraphExecutor& graph)
{
    for (const BuiltInEntry& entry : kBuiltInEntries)
    {
        // Typing "count" lists MoveTo through its alias, though its label does not contain the
        // word.
        if ((MatchesSearch(entry.label) || std::ranges::any_of(entry.aliases, MatchesSearch)) && Choose(entry.label))
            graph.CreateNode(entry.type, g_addNodePosition);
    }
}

void ListVariables(NodeGraphExecutor& graph, const VarRegistry& variables, bool isLocal)
{
    // A local and a global variable may share a name; the scope keeps the IDs of their menus
    // apart.
    const ScopedID scope(*g_UIContext, isLocal ? "local" : "global");
    // The temporary map gives the entries in name order, and the loop walks this copy rather than
    // the registry itself.
    for (const auto& [name, variable] : std::map(variables.begin(), variables.end()))
    {
        if (!MatchesSearch(name))
            continue;
        if (const ScopedMenu menu{*g_UIContext, "Var: " + name})
        {
            if (Choose("Get"))
                graph.CreateRegistryVariableNode(name, variable, isLocal);
            if (Choose("Set"))
                graph.CreateVariableSetNode(name, g_addNodePosition);
        }
    }
}

/// Lists the items whose name matches the search, and gives the one chosen or null. Names may repeat.
template <typename Item>
const Item* ListByName(const char* prefix, const std::vector<Item>& items)
{
    const Item* chosen = nullptr;
    int index = 0;
    for (const Item& item : items)
    {
        // The index advances for filtered items too, so an item keeps its ID while the search
        // changes, and equal names do not clash.
        const ScopedID id(*g_UIContext, index++);
        if (MatchesSearch(item.name) && Choose(prefix + item.name))
            chosen = &item;
    }
    return chosen;
}

/// The registry may hold a name more than once, and a node made from the popup calls the first record of its name.
const FunctionRecord* ListFunctions(const std::vector<FunctionRecord>& records)
{
    const FunctionRecord* chosen = nullptr;
    std::unordered_set<std::string_view> listed;
    for (const FunctionRecord& record : records)
    {
        // The name is recorded before it is drawn, so a repeated name appears once and stands for
        // its first record. The set only views the names, which the records keep alive.
        if (MatchesSearch(record.name) && listed.insert(record.name).second && Choose("Func: " + record.name))
            chosen = &record;
    }
    return chosen;
}

} // namespace

void StartAddNodeSearch()
{
    g_nodeEditor.popup.search.clear();
    g_nodeEditor.popup.isOpening = true;
}

void DrawAddNodeEntries(NodeGraphExecutor& graph)
{
    IUIContext& ui = *g_UIContext;
    ui.Text("Search:");
    // Reading the flag also clears it, so focus is asked for in the first frame only. The request
    // goes to the next widget and must therefore stand before the input field.
    if (std::exchange(g_nodeEditor.popup.isOpening, false))
        ui.SetKeyboardFocusHere();
    ui.InputText("##search", g_nodeEditor.popup.search, kSearchCapacity);
    ui.SameLine();
    // Without the flag a click on the switch would close the popup, as selectables do by default.
    if (ui.Selectable("Global Vars", g_nodeEditor.popup.showGlobals, ImGuiSelectableFlags_DontClosePopups))
        g_nodeEditor.popup.showGlobals = !g_nodeEditor.popup.showGlobals;
    ui.Separator();

    // The child stays open until the function returns, so all the lists below scroll together
    // inside it.
    const ScopedChild list(ui, "NodeListScroll", kListSize, true);
    ListBuiltInNodes(graph);
    if (g_nodeEditor.popup.showGlobals)
        ListVariables(graph, GetVarRegistry(), false);
    ListVariables(graph, g_graphRuntime.variables.GetAll(), true);
    if (const FunctionRecord* function = ListFunctions(GetFunctionRegistry()))
        graph.CreateNodeFromAutoFunction(function->name, g_addNodePosition);
    if (const NodeTemplateMetadata* nodeTemplate = ListByName("Template: ", templateLibrary))
        AddTemplateNode(graph, *nodeTemplate);
}
