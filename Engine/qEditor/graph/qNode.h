#pragma once

#include "graph/qGraphNames.h"
#include "graph/qGraphValue.h"
#include "graph/qNameMap.h"
#include "registry/qFunctionRegistry.h"

#include <imgui.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The numbers are stored in graph files. A node may carry any other number too; it then only passes execution on.
enum class NodeType : std::int32_t
{
    KeyPress = 0,
    MouseClick = 1,
    Tick = 2,
    Entry = 3,
    DelayInterp = 4,
    FloatConstant = 5, ///< Only in graph files: gives its "value" property as a float.
    TextConstant = 6,  ///< Only in graph files: gives its "value" property.
    Behavior = 14,     ///< A function call, setter, registered variable or template; its properties say which.
    Variable = 15,
    AutoFunction = 16, ///< The function node of older graphs.
    Timer = 17,
    Condition = 18,
    Lerp = 20,
    MoveTo = 21,
};

struct Port
{
    std::string name;
    bool isOutput = false;
    float x = 0.0f; ///< Offset from the node's position.
    float y = 0.0f;
    std::string label;

    bool operator==(const Port&) const = default;
};

/// A connection from an output to an input. Neither its nodes nor its ports need exist.
struct Link
{
    int fromNodeId = 0;
    std::string fromPort;
    int toNodeId = 0;
    std::string toPort;

    bool operator==(const Link&) const = default;
};

struct Node;

/// Where the value of one input pin comes from: the first link into it, and the first node with the link's source id.
/// Either is null when there is none.
struct InputSource
{
    const Link* link = nullptr;
    const Node* source = nullptr;
};

/// The sources of a node's inputs, in their order, as pin resolution found them in one state of the graph. Each entry
/// names its pin, so an entry whose port was renamed or moved is found out and worked out again.
struct InputSources
{
    struct Entry
    {
        std::string pin;
        bool known = false;
        bool isExec = false; ///< The pin is the "exec" input, which carries no value.
        InputSource found;
        std::uint64_t typeRevision = 0; ///< The `NameMap::Revision` of the node's properties that `type` is from.
        std::string type;               ///< `Node::InputType` of the pin.
    };

    int nodeId = 0;
    std::uint64_t nodesStamp = 0; ///< `NodeList::Stamp` of the nodes that `found` points into.
    std::uint64_t linksStamp = 0; ///< `LinkList::Stamp` of the links.
    std::vector<Entry> entries;
    bool isValueLinked = false; ///< A link enters a pin named "value", which the node need not have.
};

/// The links that leave a node, in order, and the first node with each one's target id, as the graph's node and link
/// lists were in one state. Either list's stamp changes when a node or link is added or removed or a node's id changes.
struct LeavingLinks
{
    int nodeId = 0;
    std::uint64_t nodesStamp = 0;           ///< `NodeList::Stamp` of the nodes that `targets` point into; 0 before.
    std::uint64_t linksStamp = 0;           ///< `LinkList::Stamp` of the list that `positions` index.
    std::span<const std::size_t> positions; ///< Where the links are in the link list.
    std::vector<Node*> targets;             ///< One for each link: the node it leads to, or null.
};

/// What a node's type and properties make of it, worked out once for each state of them. Holds values only, so that
/// a copy of a node, which copies this too, never refers back to the original.
struct NodeTraits
{
    std::uint64_t revision = 0; ///< The `NameMap::Revision` of the properties it describes; 0 before the first.
    NodeType type{};
    bool isVariable = false;
    bool isFunctionCall = false;
    bool isVariableSetter = false;
    bool readsRegisteredVariable = false; ///< It has a `NodeProperty::kRegistryVariable`.
    bool isFloatTyped = false;            ///< Its `NodeProperty::kType` is `ValueType::kFloat`.

    /// A Variable node's "value" read as its "type", worked out when first asked for.
    bool isTextValueKnown = false;
    std::optional<GraphValue> textValue;
};

/// What a function node looks up on every run, kept for as long as what it was found from stays the same. Each part
/// names the states it holds for; a node copied into another graph finds none of them there, since the stamps of
/// graph variables are never the same in two graphs.
struct CallLookups
{
    // The record that the node's "function" names: for one state of the node's properties and of the registry.
    std::uint64_t recordRevision = 0; ///< The `NameMap::Revision` of the properties; 0 before the first look-up.
    FunctionRegistryState registry;
    bool hasFunction = false;
    const FunctionRecord* record = nullptr;
    bool hasResult = false; ///< `FunctionRecord::HasResult` of `record`.

    // The graph variables that a result goes into: for one set of variables, one name and state of the properties.
    std::uint64_t variablesStamp = 0; ///< `GraphVariables::Stamp`; 0 before the first look-up.
    std::uint64_t slotsRevision = 0;
    std::string slotsName;                ///< The node's name, which the "result_" variable is named after.
    GraphValue* resultVariable = nullptr; ///< "result_" and the name.
    GraphValue* outputVariable = nullptr; ///< The "output_variable", else "result"; null for a function without result.

    // The type of result that the properties were last seen to hold.
    std::uint64_t resultTypeRevision = 0;
    const char* resultTypeName = nullptr; ///< A `VariantTypeName`.
};

/// The width that a node's title and port labels need, as the node editor last measured it, and what it measured.
struct KeptNodeWidth
{
    std::string name;
    std::vector<std::string> inputLabels;
    std::vector<std::string> outputLabels;
    const void* font = nullptr;
    std::uint64_t fontBuild = 0; ///< A rebuilt font can come back at the same address.
    float width = -1.0f;         ///< Negative until measured.
};

/// An extra control of a node made from a template.
struct NodeTemplateItem
{
    std::string type;
    std::string label;
    std::string property; ///< The key of the property that it edits.
    ImVec2 offset;
    float width = 100.0f;
};

struct Node
{
    int id = 0; ///< Once the node is in a graph, change this only through `NodeList::ChangeId`.
    std::string name;
    NodeType type = NodeType::KeyPress;
    ImVec2 position; ///< The top-left corner, in canvas units.
    std::vector<Port> inputs;
    std::vector<Port> outputs;
    NameMap<std::string> properties; ///< Settings and run state; see `NodeProperty` and `PinProperty`.
    std::vector<NodeTemplateItem> templateItems;
    bool isDragging = false;
    ImVec2 dragOffset;
    NameMap<GraphValue> runValues;   ///< What a behaviour node computed when it last ran. Never saved.
    InputSources inputSources;       ///< Kept by pin resolution, see `NodeEvalContext::SourceOfInput`. Never saved.
    LeavingLinks leavingLinks;       ///< Kept by `LinksLeaving`. Never saved.
    mutable KeptNodeWidth keptWidth; ///< Kept by the node editor, see `NodeSize`. Never saved.
    mutable NodeTraits traits;       ///< Kept by `Traits`. Never saved.
    CallLookups callLookups;         ///< Kept by function calls. Never saved.
    mutable KeptVariable variable;   ///< The graph variable of the node's name, as a Variable node's output reads it.

    /// Empty when there is no such property.
    std::string get_property(std::string_view key) const { return std::string(PropertyOr(key, "")); }
    void set_property(std::string_view key, std::string value) { properties[key] = std::move(value); }

    // Pointers and views into the properties last until a property is next set.

    /// Null when there is no such property.
    const std::string* FindProperty(std::string_view key) const { return properties.Find(key); }

    std::string_view PropertyOr(std::string_view key, std::string_view fallback) const
    {
        const std::string* value = FindProperty(key);
        return value ? *value : fallback;
    }

    /// False when there is no such property.
    bool PropertyIs(std::string_view key, std::string_view text) const
    {
        const std::string* value = FindProperty(key);
        return value && *value == text;
    }

    /// The property whose key is a `PinProperty` prefix followed by a port name, or null.
    const std::string* FindPinProperty(std::string_view prefix, std::string_view pin) const;
    void SetPinProperty(std::string_view prefix, std::string_view pin, std::string value);

    /// The `ValueType` that the pin declares, or `ValueType::kAuto`.
    std::string_view InputType(std::string_view pin) const;
    std::string_view OutputType(std::string_view pin) const;

    /// What the node's type and properties are now, worked out again only when one of them has changed.
    const NodeTraits& Traits() const
    {
        return traits.revision == properties.Revision() && traits.type == type ? traits : WorkOutTraits();
    }

    /// A Variable node, or one that stands for a registered variable.
    bool IsVariable() const { return Traits().isVariable; }
    bool IsFunctionCall() const { return Traits().isFunctionCall; }
    bool IsVariableSetter() const { return Traits().isVariableSetter; }

    /// What a function call returned when this very node last ran; null before that.
    const GraphValue* LastResult() const { return runValues.Find(PortName::kResult); }

    /// The name of the graph variable in which this node publishes its state: a `VariablePrefix` and the id.
    std::string StateVariable(const char* prefix) const { return prefix + std::to_string(id); }

private:
    const NodeTraits& WorkOutTraits() const;

    bool HasBehavior(std::string_view behavior) const
    {
        return type == NodeType::Behavior && PropertyIs(NodeProperty::kBehavior, behavior);
    }
};
