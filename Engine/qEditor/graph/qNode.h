#pragma once

#include "graph/qGraphNames.h"
#include "graph/qGraphValue.h"
#include "graph/qNameMap.h"
#include "graph/qNodeRuntime.h"

#include <imgui.h>

#include <cstdint>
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

/// A node's id. It reads as an int, and a node starts with any id, but once the node is in a graph only
/// `NodeList::ChangeId` gives it another, so that the list can tell what it keeps by id is stale.
class NodeId
{
public:
    constexpr NodeId(int value = 0) noexcept : m_value(value) {}
    constexpr NodeId(const NodeId&) noexcept = default;
    constexpr operator int() const noexcept { return m_value; }

private:
    friend struct Node;
    friend class NodeList;
    constexpr NodeId& operator=(const NodeId&) noexcept = default;

    int m_value;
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
    NodeId id;
    std::string name;
    NodeType type = NodeType::KeyPress;
    ImVec2 position; ///< The top-left corner, in canvas units.
    std::vector<Port> inputs;
    std::vector<Port> outputs;
    NameMap<std::string> properties; ///< Settings and run state; see `NodeProperty` and `PinProperty`.
    std::vector<NodeTemplateItem> templateItems;
    bool isDragging = false;
    ImVec2 dragOffset;
    KeptRuntime runtime; ///< What the node keeps between passes, through `KeptFor`. Never saved.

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

    /// A Variable node, or one that stands for a registered variable. `KeptTraits` says the same without a look-up.
    bool IsVariable() const { return PropertyIs(NodeProperty::kKind, NodeKind::kVariable); }
    bool IsFunctionCall() const { return HasBehavior(NodeBehavior::kCallFunction); }
    bool IsVariableSetter() const { return HasBehavior(NodeBehavior::kSetVariable); }

    /// The name of the graph variable in which this node publishes its state: a `VariablePrefix` and the id.
    std::string StateVariable(const char* prefix) const { return prefix + std::to_string(id); }

private:
    bool HasBehavior(std::string_view behavior) const
    {
        return type == NodeType::Behavior && PropertyIs(NodeProperty::kBehavior, behavior);
    }
};
