#pragma once

#include "graph/qGraph.h"
#include "qPrecondition.h"
#include "qText.h"

#include <algorithm>
#include <optional>

/// The values at a node's input pins, by pin name, in the order they were added. Clearing it keeps its entries'
/// storage, names and all, so that a node with the same pins as the one before writes only their values.
///
/// Adding an entry invalidates pointers and references to the others.
class InputValues
{
public:
    using Entry = std::pair<std::string, VariantValue>;

    /// Null when there is none.
    const VariantValue* Find(std::string_view name) const
    {
        const auto found =
            std::ranges::find_if(begin(), end(), [name](const Entry& entry) { return SameName(entry.first, name); });
        return found == end() ? nullptr : &found->second;
    }

    /// `Find` for a caller that expects the entry at `position`, as one that reads the entries in the order they were
    /// added does: it looks there first. No two entries share a name, so one that matches there is the one.
    const VariantValue* FindAt(std::size_t position, std::string_view name) const
    {
        if (position < m_size && SameName(m_entries[position].first, name))
            return &m_entries[position].second;
        return Find(name);
    }

    /// Adds a default value when there is none.
    VariantValue& operator[](std::string_view name)
    {
        if (const VariantValue* value = Find(name))
            return const_cast<VariantValue&>(*value);
        return NewEntry(name) = {};
    }

    /// `operator[]` given its value, which is moved in.
    void Set(std::string_view name, VariantValue&& value) { Slot(name) = std::move(value); }

    /// The value of that name, added when there is none, holding whatever an earlier entry left there: write all of it.
    VariantValue& Slot(std::string_view name)
    {
        if (const VariantValue* value = Find(name))
            return const_cast<VariantValue&>(*value);
        return NewEntry(name);
    }

    bool contains(std::string_view name) const { return Find(name) != nullptr; }
    void reserve(std::size_t count) { m_entries.reserve(count); }
    void clear() { m_size = 0; }

    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return begin() + static_cast<std::ptrdiff_t>(m_size); }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

private:
    /// Names the next entry, whose value is what it held before.
    VariantValue& NewEntry(std::string_view name)
    {
        if (m_size == m_entries.size())
            m_entries.emplace_back();
        Entry& entry = m_entries[m_size++];
        if (!SameName(entry.first, name))
            entry.first = name;
        return entry.second;
    }

    std::vector<Entry> m_entries; ///< The first `m_size` are the map's; the rest wait to be reused.
    std::size_t m_size = 0;
};

/// Works out what arrives at the input pins of one node. It borrows from the graph and lives for one resolution.
///
/// Resolution looks one link deep and never runs a node: a source gives what it holds already. So no chain or cycle
/// of data links can make it recurse.
struct NodeEvalContext
{
    Node* node;
    const LinkList* links;
    const NodeList* nodes;
    const GraphVariables* variables;
    /// What the node keeps, once `Kept` has brought it up to date; null before, and after the node was changed.
    mutable NodeRuntime* kept = nullptr;

    /// The output behind the first link into the pin; for an unlinked pin, the graph variable of its name.
    std::optional<GraphValue> ResolveInputPin(const std::string& pin, VisitedNodes& visited) const;

    /// The value at an output of any node of the graph.
    ///
    /// Variables, results, progress and triggers can be read any number of times and leave `visited` alone. Any other
    /// output adds its node to `visited`, and gives nothing when the node is there already.
    std::optional<GraphValue> EvaluateNodeOutput(int nodeId, const std::string& port, VisitedNodes& visited) const;

    /// `ResolveInputPin` converted to the pin's type; failing that, what a source published, the graph variable named
    /// like the pin, or a property of the node. A "variant" pin adopts its source's type for good.
    std::optional<VariantValue> GetInputPinValue(const std::string& pin, VisitedNodes& visited) const;

    /// The values of all data pins that have one. Adds the node to `visited`, but not the sources it reads, which
    /// still get their turn to run. Gives none when the node is there already.
    InputValues BuildInputContext(VisitedNodes& visited) const;

    /// The same into `values`, which is cleared first and keeps its storage.
    void BuildInputContext(VisitedNodes& visited, InputValues& values) const;

    /// What the node keeps, brought up to date with the node and the graph at the first call. A context lives for one
    /// resolution, in which neither changes unless through the context itself; a debug build stops otherwise.
    NodeRuntime& Kept() const
    {
        if (!kept)
            kept = &KeptFor(*node, *nodes, *links, *variables);
        QUARN_PRECONDITION(IsKeptFresh(*node, *nodes, *links, *variables),
                           "The node or its graph changed behind the back of the context that resolves its pins.");
        return *kept;
    }

    /// The source of the input at that position of the node's inputs. It is kept in the node and looked up again only
    /// when the node's id or that input's name has changed, or a node or link has been added or removed since.
    InputSource SourceOfInput(std::size_t input) const;

    /// Whether a link enters the node at a pin named "value", whether or not the node has one. Kept with the sources.
    bool IsValueLinked() const;

    /// The same for the first input of that name; for a pin that the node does not have, the link into it.
    InputSource SourceOfPin(std::string_view pin) const;

    /// `ResolveInputPin` from a source that is known already.
    std::optional<GraphValue> ResolveFrom(const InputSource& found, const std::string& pin,
                                          VisitedNodes& visited) const;

    /// `HeldOutput` behind a source that is known already; null without a link.
    const GraphValue* HeldAt(const InputSource& found) const;

    /// `Node::InputType` of the input at that position, kept with its source until the node's properties change. Ask
    /// `SourceOfInput` for that input first, with nothing added or removed in between; a debug build stops otherwise.
    std::string_view TypeOfInput(std::size_t input) const;

    /// What `EvaluateNodeOutput` gives for an output that the node holds already as it would be read, without a copy:
    /// a call's last result that needs no normalising, a Variable node's float or parsed text. Null for any other; ask
    /// `EvaluateNodeOutput` then. Both follow one rule, so they cannot disagree.
    const GraphValue* HeldOutput(const Node* source, const std::string& port) const;

    /// `EvaluateNodeOutput` for a node that has been looked up already, or null for one that does not exist.
    std::optional<GraphValue> EvaluateNodeOutput(const Node* source, int nodeId, const std::string& port,
                                                 VisitedNodes& visited) const;
};

inline NodeEvalContext MakeNodeEvalContext(Node* node, const LinkList* links, const NodeList* nodes,
                                           const GraphVariables* variables)
{
    return {.node = node, .links = links, .nodes = nodes, .variables = variables};
}

/// The context of a node of `graph`.
inline NodeEvalContext MakeNodeEvalContext(Node& node, const NodeGraphExecutor& graph)
{
    return MakeNodeEvalContext(&node, &graph.links, &graph.nodes, &graph.variables);
}

/// Whether a link leads into the node's "exec" input from a node of this pass.
bool IsReachedByExecution(const LinkList& links, const Node& node, const VisitedNodes& visited);

/// Reads `text` as a pin of that `ValueType` does. A bad number gives the String "invalid"; vectors stay Strings.
VariantValue ParsePinText(const std::string& text, std::string_view pinType);
