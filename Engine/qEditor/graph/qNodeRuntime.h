#pragma once

#include "graph/qGraphNames.h"
#include "graph/qGraphValue.h"
#include "graph/qNameMap.h"
#include "registry/qFunctionRegistry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a node keeps from one pass to the next, so that a pass over a graph that has not changed looks nothing up
// again. All of it is reached through `KeptFor` (qGraph.h), which compares the keys below with the node and its
// graph as they are now and drops each part that was worked out from a key that has changed.

struct Link;
struct Node;
class NodeList;
class LinkList;
enum class NodeType : std::int32_t;

/// Where the value of one input pin comes from: the first link into it, and the first node with the link's source id.
/// Either is null when there is none.
struct InputSource
{
    const Link* link = nullptr;
    const Node* source = nullptr;
};

/// The states of a node and of its graph that the kept parts were worked out at.
struct RuntimeKeys
{
    int nodeId = 0;
    NodeType type{};
    std::string name;
    std::uint64_t properties = 0; ///< The `NameMap::Revision` of the node's properties; 0 before the first use.
    std::uint64_t nodes = 0;      ///< `NodeList::Stamp`.
    std::uint64_t links = 0;      ///< `LinkList::Stamp`.
    std::uint64_t variables = 0;  ///< `GraphVariables::Stamp`.
    FunctionRegistryState registry;

    /// `ChangeStamp::Latest` when all of the above were last noted. While it has not moved, no stamp has changed, nor
    /// the registry, so of these only the type and the name, which are written in place, can differ.
    std::uint64_t checkedAt = 0;
};

/// What the node's type and properties make of it. Keys: type, properties.
struct KeptTraits
{
    bool known = false;
    bool isVariable = false;
    bool isFunctionCall = false;
    bool isVariableSetter = false;
    bool readsRegisteredVariable = false;      ///< It has a `NodeProperty::kRegistryVariable`.
    bool isFloatTyped = false;                 ///< Its `NodeProperty::kType` is `ValueType::kFloat`.
    const std::string* typeProperty = nullptr; ///< Its `NodeProperty::kType`, or null. Points into the properties.

    /// A Variable node's "value" read as its "type", worked out when first asked for.
    bool isTextValueKnown = false;
    std::optional<GraphValue> textValue;
};

/// The sources of the node's inputs, in their order. Keys: id, nodes, links; and each entry's pin name, so an entry
/// whose port was renamed or moved is worked out again. An entry's type has the key properties.
struct KeptSources
{
    struct Entry
    {
        std::string pin;
        bool known = false;
        bool isExec = false; ///< The pin is the "exec" input, which carries no value.
        InputSource found;
        bool isTypeKnown = false;
        std::string type; ///< `Node::InputType` of the pin.
    };

    bool known = false;
    std::vector<Entry> entries;
    bool isValueLinked = false; ///< A link enters a pin named "value", which the node need not have.
};

/// The links that leave the node, in order, and the first node with each one's target id. Keys: id, nodes, links.
struct KeptLeavingLinks
{
    bool known = false;
    std::span<const std::size_t> positions; ///< Where the links are in the link list.
    std::vector<Node*> targets;             ///< One for each link: the node it leads to, or null.
};

/// What a function node looks up on every run.
struct KeptCall
{
    // The record that the node's "function" names. Keys: properties, registry.
    bool isRecordKnown = false;
    bool hasFunction = false;
    const FunctionRecord* record = nullptr;
    bool hasResult = false; ///< `FunctionRecord::HasResult` of `record`.

    // The graph variables that a result goes into. Keys: variables, name, properties.
    bool areSlotsKnown = false;
    GraphValue* resultVariable = nullptr; ///< "result_" and the name.
    GraphValue* outputVariable = nullptr; ///< The "output_variable", else "result"; null for a function without result.

    /// The type of result that the properties were last seen to hold, a `VariantTypeName`. Keys: properties.
    const char* resultTypeName = nullptr;
};

/// The graph variable of the node's name, as a Variable node's output reads it. Keys: variables, name.
struct KeptNamedVariable
{
    bool known = false;
    const GraphValue* value = nullptr;
};

/// The width that a node's title and port labels need, as the node editor last measured it, and what it measured. The
/// node editor checks its own keys, the name, the labels and the font, since the font is no part of the graph.
struct KeptNodeWidth
{
    std::string name;
    std::vector<std::string> inputLabels;
    std::vector<std::string> outputLabels;
    const void* font = nullptr;
    std::uint64_t fontBuild = 0; ///< A rebuilt font can come back at the same address.
    float width = -1.0f;         ///< Negative until measured.
};

/// Everything a node keeps between passes.
struct NodeRuntime
{
    RuntimeKeys keys;
    KeptTraits traits;
    KeptSources inputs;
    KeptLeavingLinks leaving;
    KeptCall call;
    KeptNamedVariable variable;

    /// What a behaviour node computed when it last ran. Worked out from no key, so nothing drops it.
    NameMap<GraphValue> runValues;
    KeptNodeWidth nodeWidth;
};

/// What a function call returned when its node last ran; null before that.
inline const GraphValue* LastResult(const NodeRuntime& kept)
{
    return kept.runValues.Find(PortName::kResult);
}

/// A node's `NodeRuntime`, which only `KeptFor` and the node editor's kept width reach. A copy of a node copies it;
/// the stamps of the copy's graph are new, so whatever points into the old graph is dropped at its first use.
class KeptRuntime
{
    friend NodeRuntime& KeptFor(const Node& node, const NodeList& nodes, const LinkList& links,
                                const GraphVariables& variables);
    friend KeptNodeWidth& KeptWidthOf(const Node& node);
    friend bool IsKeptFresh(const Node& node, const NodeList& nodes, const LinkList& links,
                            const GraphVariables& variables);

    mutable NodeRuntime m_value;
};

/// The width that the node editor keeps for the node.
KeptNodeWidth& KeptWidthOf(const Node& node);

/// Drops the parts of `kept` whose keys differ from the node and the graph as they are now, and notes the keys and
/// `ChangeStamp::Latest`.
void DropStale(NodeRuntime& kept, const Node& node, const NodeList& nodes, const LinkList& links,
               const GraphVariables& variables);
