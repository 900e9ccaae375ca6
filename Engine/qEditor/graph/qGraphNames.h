#pragma once

// Nodes are configured by text. These are all the texts that mean something to the graph code.

/// Keys of `Node::properties`.
namespace NodeProperty
{
inline constexpr char kKind[] = "kind";         ///< A `NodeKind`, or the `NodeEvent` that fires the node.
inline constexpr char kBehavior[] = "behavior"; ///< A `NodeBehavior`.

// KeyPress and MouseClick nodes
inline constexpr char kKey[] = "key";       ///< A name from `GetKeyNameMap`.
inline constexpr char kButton[] = "button"; ///< One of `kMouseButtonNames`.
inline constexpr char kEvent[] = "event";   ///< Only saved; `kKind` decides when the node fires.

// Function calls
inline constexpr char kFunction[] = "func";
inline constexpr char kOutputVariable[] = "output_var"; ///< The graph variable that receives the result.

// Variables and their setters
inline constexpr char kType[] = "type"; ///< A `ValueType`.
inline constexpr char kInitial[] = "initial";
inline constexpr char kValue[] = "value";
inline constexpr char kDefaultValue[] = "default_value";
inline constexpr char kSetVariable[] = "var";          ///< The variable that a setter writes.
inline constexpr char kRegistryVariable[] = "varName"; ///< The registered variable that a "Get" node reads.
inline constexpr char kScope[] = "scope";
inline constexpr char kNodeClass[] = "node_class";
inline constexpr char kInternalId[] = "_internal_id";

// Timer, DelayInterp and MoveTo nodes
inline constexpr char kDuration[] = "duration";
inline constexpr char kRemainingTime[] = "remaining_time";
inline constexpr char kElapsed[] = "elapsed";
inline constexpr char kActive[] = "active";
} // namespace NodeProperty

/// Prefixes that make a property key together with a port name. See `Node::FindPinProperty`.
namespace PinProperty
{
inline constexpr char kInputType[] = "input_type_";         ///< The pin's `ValueType`.
inline constexpr char kOutputType[] = "output_type_";       ///< The pin's `ValueType`.
inline constexpr char kInputSource[] = "input_prop_";       ///< The property that feeds the pin while it is not linked.
inline constexpr char kOutputExpression[] = "output_expr_"; ///< "left operator right" over the node's inputs.
} // namespace PinProperty

namespace NodeKind
{
inline constexpr char kExecution[] = "execution";
inline constexpr char kVariable[] = "variable";
inline constexpr char kVariableGet[] = "variable_get";
} // namespace NodeKind

namespace NodeBehavior
{
inline constexpr char kCallFunction[] = "call_func";
inline constexpr char kSetVariable[] = "variable_set";
} // namespace NodeBehavior

namespace NodeEvent
{
inline constexpr char kKeyDown[] = "key_down";
inline constexpr char kKeyHeld[] = "key_held";
inline constexpr char kKeyUp[] = "key_up";
inline constexpr char kMouseDown[] = "mouse_down";
inline constexpr char kMouseHeld[] = "mouse_held";
inline constexpr char kMouseUp[] = "mouse_up";
} // namespace NodeEvent

/// By button number.
inline constexpr const char* kMouseButtonNames[] = {"Left", "Right", "Middle", "Button4", "Button5"};

/// The types of pins and variables.
namespace ValueType
{
inline constexpr char kBool[] = "bool";
inline constexpr char kInt[] = "int";
inline constexpr char kFloat[] = "float";
inline constexpr char kString[] = "string";
inline constexpr char kVec3[] = "vec3";
inline constexpr char kVec2[] = "vec2";
inline constexpr char kChar[] = "char";
inline constexpr char kNumber[] = "number";   ///< Pins take it for `kFloat`.
inline constexpr char kBoolean[] = "boolean"; ///< `SetVariableValue` takes it for `kBool`.
inline constexpr char kExec[] = "exec";
inline constexpr char kAuto[] = "auto";       ///< A pin that declares no type.
inline constexpr char kVariant[] = "variant"; ///< A pin that adopts the type of what is linked to it.
inline constexpr char kUnknown[] = "unknown"; ///< A registered variable that graphs cannot hold.
} // namespace ValueType

/// Ports of the built-in nodes.
namespace PortName
{
inline constexpr char kExec[] = "exec";
inline constexpr char kThen[] = "then";
inline constexpr char kThen0[] = "then0";
inline constexpr char kDone[] = "done";
inline constexpr char kValue[] = "value";
inline constexpr char kResult[] = "result";
inline constexpr char kCondition[] = "condition";
inline constexpr char kTriggered[] = "triggered";
inline constexpr char kDuration[] = "duration";
inline constexpr char kProgress[] = "progress";
inline constexpr char kMoveFrom[] = "A";
inline constexpr char kMoveTo[] = "B";
} // namespace PortName

/// Prefixes of the graph variables in which nodes publish their state.
namespace VariablePrefix
{
inline constexpr char kTriggered[] = "triggered_"; ///< And the id of a KeyPress or MouseClick node.
inline constexpr char kProgress[] = "progress_";   ///< And the id of a DelayInterp node.
inline constexpr char kResult[] = "result_";       ///< And the name of a function call, or the id of a MoveTo node.
inline constexpr char kOutput[] = "out_";          ///< And a function's name; also the name of its result port.
} // namespace VariablePrefix
