/*
 * Draws the node editor's side panel anew in each frame: a list of types, where a click creates a
 * variable node, above the fields of the selected node. Edits go straight into the node, and a
 * variable's value also goes to the live variable and the variables file. What has to outlast a
 * frame sits in g_nodeEditor.properties: the name for the next variable, the last refusal and the
 * id of the node shown last, which tells a fresh selection from one that is already on display.
 */
#include "graph/editor/qNodeProperties.h"

#include "graph/editor/qGraphEditing.h"
#include "graph/editor/qNodeEditorState.h"
#include "graph/editor/qValueField.h"
#include "graph/qGraph.h"
#include "graph/qKeyNames.h"
#include "graph/qVariablesFile.h"
#include "qEditorGlobals.h"
#include "qVariableText.h"
#include "ui/qUIScopes.h"

#include <algorithm>

namespace
{

const ImVec4 kPanelColor{0.1f, 0.1f, 0.1f, 1.0f};
constexpr std::size_t kVariableNameCapacity = 64;
constexpr std::size_t kNodeNameCapacity = 128;

struct VariableOffer
{
    const char* type;
    const char* initial = ""; ///< Empty for the type's own default text.
};

constexpr VariableOffer kVariableOffers[] = {
    {ValueType::kInt},  {ValueType::kFloat}, {ValueType::kChar}, {ValueType::kString, "text"},
    {ValueType::kBool}, {ValueType::kVec3},  {ValueType::kVec2},
};

using Options = std::vector<std::string>;
const Options kKeyEvents = {NodeEvent::kKeyDown, NodeEvent::kKeyUp, NodeEvent::kKeyHeld};
const Options kMouseEvents = {NodeEvent::kMouseDown, NodeEvent::kMouseUp, NodeEvent::kMouseHeld};
const Options kMouseButtons = {kMouseButtonNames[0], kMouseButtonNames[1], kMouseButtonNames[2]};

// The list is built and sorted on the first call and then kept, so the combo box can ask for it in
// every frame. Names added to the map later would not appear.
const Options& SortedKeyNames()
{
    static const Options names = [] {
        const auto keys = std::views::keys(GetKeyNameMap());
        Options sorted(keys.begin(), keys.end());
        std::ranges::sort(sorted);
        return sorted;
    }();
    return names;
}

void CreateVariable(NodeGraphExecutor& graph, const VariableOffer& offer)
{
    // A free name is used as typed. A taken one gives way to the default name with a number: with
    // the counter at 4 and number 4 taken too, the loop settles on 5 and leaves the counter at 6.
    // The field edits this same string, so it shows the name that was chosen.
    while (g_graphRuntime.localVarNames.contains(g_nodeEditor.properties.variableName))
        g_nodeEditor.properties.variableName =
            kDefaultVariableName + std::to_string(g_nodeEditor.properties.nameCounter++);
    graph.CreateVariableNode(g_nodeEditor.properties.variableName, offer.type, offer.initial, g_addNodePosition);
}

void DrawVariableCreator(NodeGraphExecutor& graph)
{
    IUIContext& ui = *g_UIContext;
    ui.InputText("Name", g_nodeEditor.properties.variableName, kVariableNameCapacity);
    ui.Text("Select Type:");

    // One text line for each offer, seven now, so the list grows with the table.
    const float height = ui.GetTextLineHeightWithSpacing() * std::size(kVariableOffers);
    const ScopedChild list(ui, "TypeList", {0.0f, height});
    for (const VariableOffer& offer : kVariableOffers)
    {
        if (ui.Selectable(offer.type))
            CreateVariable(graph, offer);
    }
}

/// A node whose value is still blank shows what its variable holds by now.
void AdoptRegisteredValue(Node& node)
{
    const RegisteredVar* variable = g_graphRuntime.variables.GetLocalVariable(node.name);
    // The texts "0" and "false" count as blank too, so a node set to either on purpose also takes
    // over the variable's value when it is selected.
    const std::string_view value = node.PropertyOr(NodeProperty::kValue, "");
    if (variable && (value.empty() || value == "0" || value == "false"))
        node.set_property(NodeProperty::kValue, RegisteredVarToString(*variable));
}

/// What is typed goes to the variables file at once, as there is no other way to keep it.
void DrawVariableValue(Node& node, const std::string& graphFilePath)
{
    const std::string type = node.get_property(NodeProperty::kType);
    // The field edits a copy; the node gets the text through SetVariableNodeValue.
    std::string text = node.get_property(NodeProperty::kValue);
    if (EditValueText(ComponentCount(type) > 0 ? "Value (" + type + ")" : "Value", type, text))
    {
        const RegisteredVar* variable = g_graphRuntime.variables.GetLocalVariable(node.name);
        const bool isTaken = SetVariableNodeValue(node, text);
        // The message is built from the registered variable's own type, which may differ from the
        // node's. Without a registered variable there is nothing to report, and an accepted edit
        // clears the previous message.
        g_nodeEditor.properties.refusal = isTaken || !variable ? "" : RefusalText(node.name, variable->type, text);
        WriteVariableToFile(node.name, type, text, graphFilePath);
    }
    // An edit is reported only in the frame it happens, so the message is kept and drawn until an
    // edit is accepted or another node is shown.
    if (!g_nodeEditor.properties.refusal.empty())
        g_UIContext->TextWrapped(g_nodeEditor.properties.refusal);
}

/// A combo box over one property. It shows the first option while the property holds none of them.
void DrawChoice(const char* caption, const char* id, Node& node, const char* property, const Options& options)
{
    IUIContext& ui = *g_UIContext;
    const auto found = std::ranges::find(options, node.get_property(property));
    // The fallback is only displayed; the property changes when an option is picked. The options
    // must not be empty, as front() needs an element.
    const std::string& current = found == options.end() ? options.front() : *found;

    ui.Text(caption);
    if (const ScopedCombo combo{ui, id, current})
    {
        for (const std::string& option : options)
        {
            if (ui.Selectable(option, option == current))
                node.set_property(property, option);
            // This acts on the item submitted last, so it has to follow the Selectable. It makes
            // the list open at the current choice.
            if (option == current)
                ui.SetItemDefaultFocus();
        }
    }
}

void DrawSelectedNode(Node& node, const std::string& graphFilePath)
{
    // A field that is still being typed in must not carry its text over to the next node.
    const ScopedID id(*g_UIContext, node.id);
    // The exchange stores the new id and returns the old one, so the block runs once per
    // selection: for ids 5, 5, 7 it runs in the first and third frames. It comes before the fields
    // so that an adopted value shows in the same frame.
    if (std::exchange(g_nodeEditor.properties.lastShownNodeId, node.id) != node.id)
    {
        g_nodeEditor.properties.refusal.clear();
        if (node.IsVariable())
            AdoptRegisteredValue(node);
    }

    g_UIContext->Text("Node Name:");
    g_UIContext->InputText("##NodeName", node.name, kNodeNameCapacity);
    if (node.IsVariable())
        DrawVariableValue(node, graphFilePath);

    if (node.type == NodeType::KeyPress)
    {
        DrawChoice("Key:", "##KeyCombo", node, NodeProperty::kKey, SortedKeyNames());
        DrawChoice("Key Event:", "##KeyKindCombo", node, NodeProperty::kKind, kKeyEvents);
    }
    else if (node.type == NodeType::MouseClick)
    {
        DrawChoice("Mouse Button:", "##MouseCombo", node, NodeProperty::kButton, kMouseButtons);
        DrawChoice("Mouse Event:", "##MouseKindCombo", node, NodeProperty::kKind, kMouseEvents);
    }
}

} // namespace

void DrawNodeProperties(NodeGraphExecutor& graph)
{
    IUIContext& ui = *g_UIContext;
    StyleScope style(ui);
    // ImGui reads the background colour when the child begins, so it is pushed before the panel is
    // opened.
    style.Color(ImGuiCol_ChildBg, kPanelColor);
    const ScopedChild panel(ui, "Node Editor Properties", {}, true);

    if (ui.CollapsingHeader("Variables", ImGuiTreeNodeFlags_DefaultOpen))
        DrawVariableCreator(graph);
    ui.Separator();

    // Looked up after the variable creator has run, since that may add a node and move the others
    // in memory.
    Node* selected = graph.selectedNodeId == kNoNode ? nullptr : graph.GetNodeById(graph.selectedNodeId);
    // Forgetting the id makes selecting the same node again count as a fresh selection.
    if (!selected)
        g_nodeEditor.properties.lastShownNodeId = kNoNode;
    else if (ui.CollapsingHeader("Node Properties", ImGuiTreeNodeFlags_DefaultOpen))
        DrawSelectedNode(*selected, graph.graphFilePath);
}
