#include "graph/qPinResolution.h"

#include "qPrecondition.h"
#include "qText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

/// The first thing that `pick(source, link)` finds, asked for each link into the pin whose source exists.
template <typename Pick>
auto FirstFromSources(const NodeEvalContext& context, const std::string& pin, Pick pick)
{
    using Found = std::invoke_result_t<Pick, const Node&, const Link&>;
    for (const Link& link : context.links->Into(context.node->id))
        if (const Node* source = link.toPort == pin ? context.nodes->Find(link.fromNodeId) : nullptr)
            if (Found found = pick(*source, link))
                return found;
    return Found{};
}

/// `ConvertForPin` the long way. Kept apart, so that the everyday case needs none of its stack.
[[gnu::noinline]] void ConvertThroughText(const GraphValue& value, std::string_view pinType, VariantValue& into)
{
    into = ParsePinText(value.kind == GraphValueKind::Empty ? "<undefined>" : value.ToText(), pinType);
}

/// A value reaches a pin by way of its text. For a float at a number pin, the everyday case, rounding to the text's six
/// decimals gives exactly the same without the text.
[[gnu::always_inline]] inline void ConvertForPin(const GraphValue& value, std::string_view pinType, VariantValue& into)
{
    if (value.kind == GraphValueKind::Float)
    {
        const double rounded = std::rint(double{value.scalar.asFloat} * 1e6) / 1e6;
        if (pinType == ValueType::kFloat)
            return into.SetNumber(static_cast<float>(rounded));
        if (pinType == ValueType::kInt && std::abs(rounded) <= std::numeric_limits<int>::max())
            return into.SetNumber(static_cast<float>(static_cast<int>(rounded)));
    }
    ConvertThroughText(value, pinType, into);
}

VariantValue ConvertForPin(const GraphValue& value, std::string_view pinType)
{
    VariantValue converted;
    ConvertForPin(value, pinType, converted);
    return converted;
}

void AdoptSourceType(const NodeEvalContext& context, const std::string& pin)
{
    for (const Link& link : context.links->Into(context.node->id))
        if (const Node* source = link.toPort == pin ? context.nodes->Find(link.fromNodeId) : nullptr)
            if (const std::string* type = source->FindPinProperty(PinProperty::kOutputType, link.fromPort))
            {
                // Writing only what differs keeps the node's properties, and what is worked out from them, as they are.
                const std::string* adopted = context.node->FindPinProperty(PinProperty::kInputType, pin);
                if (!adopted || *adopted != *type)
                {
                    context.node->SetPinProperty(PinProperty::kInputType, pin, *type);
                    context.kept = nullptr; // Look again at what is kept, some of which the properties say.
                }
            }
}

/// All calls of one function share their "result_" variable, so a call answers for itself.
const GraphValue* ResultOf(const NodeEvalContext& context, const Node& source, const KeptTraits& traits,
                           const NodeRuntime& kept)
{
    return traits.isFunctionCall ? LastResult(kept)
                                 : FindVariable(*context.variables, VariablePrefix::kResult + source.name);
}

const GraphValue* ValueFromVariables(const NodeEvalContext& context, const std::string& pin)
{
    const GraphVariables& variables = *context.variables;
    const GraphValue* published = FirstFromSources(context, pin, [&](const Node& source, const Link&) {
        NodeRuntime& kept = KeptFor(source, *context.nodes, *context.links, variables);
        const KeptTraits& traits = TraitsOf(kept, source);
        const GraphValue* result = ResultOf(context, source, traits, kept);
        return !result && traits.isVariable ? FindVariable(variables, source.name) : result;
    });
    return published ? published : FindVariable(variables, pin);
}

std::optional<VariantValue> ValueFromProperties(const Node& node, const std::string& pin)
{
    if (const std::string* key = node.FindPinProperty(PinProperty::kInputSource, pin))
        if (const std::string* text = node.FindProperty(*key))
            return ParsePinText(*text, node.InputType(*key));
    if (const std::string* text = node.FindProperty(NodeProperty::kValue))
        return ParsePinText(*text, node.InputType(pin));
    return std::nullopt;
}

/// The source's "value" property, read as the type of its output.
std::optional<VariantValue> TypedValueOf(const Node& source, const std::string& port)
{
    const std::string* portType = source.FindPinProperty(PinProperty::kOutputType, port);
    return TryParseVariantByType(source.get_property(NodeProperty::kValue),
                                 portType ? *portType : source.PropertyOr(NodeProperty::kType, ValueType::kString));
}

/// Lets expressions name the parts of a vector, as in "position.x".
void AddComponents(InputValues& values, const std::string& pin, const VariantValue& value)
{
    const auto add = [&](const char* suffix, float number) { values[pin + suffix] = VariantValue::FromNumber(number); };
    if (value.type == VariantKind::Vec3)
    {
        add(".x", value.vec3.x);
        add(".y", value.vec3.y);
        add(".z", value.vec3.z);
    }
    else if (value.type == VariantKind::Vec2)
    {
        add(".x", value.vec2.x);
        add(".y", value.vec2.y);
    }
}

/// The last resort for a pin: whatever can be found under the names of its sources or in their "value".
std::optional<VariantValue> SalvageFromSources(const NodeEvalContext& context, const std::string& pin,
                                               InputValues& values)
{
    return FirstFromSources(context, pin, [&](const Node& source, const Link& link) -> std::optional<VariantValue> {
        if (const GraphValue* named = FindVariable(*context.variables, source.name))
            return GraphValueToVariant(*named);
        std::optional<VariantValue> typed = TypedValueOf(source, link.fromPort);
        if (typed)
            AddComponents(values, pin, *typed);
        return typed;
    });
}

std::optional<VariantValue> OwnTrigger(const NodeEvalContext& context)
{
    const GraphValue* trigger =
        FindVariable(*context.variables, context.node->StateVariable(VariablePrefix::kTriggered));
    if (!trigger)
        return std::nullopt;
    return GraphValueToVariant(*trigger);
}

// The look-ups that the kept sources save are kept out of line, so that the checks which nearly always find them
// still good stay small, and those checks are always inlined: each costs less than a call.

[[gnu::noinline]] void FindSources(const NodeEvalContext& context, KeptSources& kept)
{
    kept.known = true;
    kept.entries.clear();
    kept.isValueLinked = std::ranges::any_of(context.links->Into(context.node->id), [](const Link& link) {
        return std::string_view(link.toPort) == PortName::kValue;
    });
}

[[gnu::noinline]] void FitSources(const NodeEvalContext& context, KeptSources& kept)
{
    kept.entries.resize(context.node->inputs.size());
}

/// The node's kept sources, with one entry per input.
[[gnu::always_inline]] inline KeptSources& SourcesKept(const NodeEvalContext& context)
{
    KeptSources& kept = context.Kept().inputs;
    if (!kept.known)
        FindSources(context, kept);
    if (kept.entries.size() != context.node->inputs.size())
        FitSources(context, kept);
    return kept;
}

[[gnu::noinline]] void FindSource(const NodeEvalContext& context, KeptSources::Entry& entry, const std::string& pin)
{
    entry = {.pin = pin, .known = true, .isExec = std::string_view(pin) == PortName::kExec};
    entry.found.link = context.links->FirstInto(context.node->id, pin);
    entry.found.source = entry.found.link ? context.nodes->Find(entry.found.link->fromNodeId) : nullptr;
}

/// The entry of one input, looked up again when it is new or its pin has been renamed.
[[gnu::always_inline]] inline KeptSources::Entry& SourceKept(const NodeEvalContext& context, KeptSources& kept,
                                                             std::size_t input)
{
    KeptSources::Entry& entry = kept.entries[input];
    const std::string& pin = context.node->inputs[input].name;
    if (!entry.known || !SameName(entry.pin, pin))
        FindSource(context, entry, pin);
    return entry;
}

[[gnu::noinline]] void NoteInputType(const Node& node, KeptSources::Entry& entry)
{
    entry.type = node.InputType(entry.pin);
    entry.isTypeKnown = true;
}

/// `Node::InputType` of the entry's pin, noted in the entry until the node's properties change.
[[gnu::always_inline]] inline std::string_view TypeKept(const Node& node, KeptSources::Entry& entry)
{
    if (!entry.isTypeKnown)
        NoteInputType(node, entry);
    return entry.type;
}

/// The type that a pin reads its value as: the one it declares, or for a "variant" pin the one it adopts from its
/// source.
[[gnu::always_inline]] inline std::string_view ReadingType(const NodeEvalContext& context, const std::string& pin,
                                                           std::string_view declared)
{
    if (declared != ValueType::kVariant)
        return declared;
    AdoptSourceType(context, pin);
    return context.node->InputType(pin);
}

/// `GetInputPinValue` of a pin whose source holds no value as it would be read.
std::optional<VariantValue> ValueNotHeld(const NodeEvalContext& context, const InputSource& found,
                                         const std::string& pin, std::string_view type, VisitedNodes& visited)
{
    if (const std::optional<GraphValue> value = context.ResolveFrom(found, pin, visited))
        return ConvertForPin(*value, type);
    if (const GraphValue* value = ValueFromVariables(context, pin))
        return GraphValueToVariant(*value);
    return ValueFromProperties(*context.node, pin);
}

} // namespace

InputSource NodeEvalContext::SourceOfInput(std::size_t input) const
{
    return SourceKept(*this, SourcesKept(*this), input).found;
}

bool NodeEvalContext::IsValueLinked() const
{
    return SourcesKept(*this).isValueLinked;
}

InputSource NodeEvalContext::SourceOfPin(std::string_view pin) const
{
    const auto input = std::ranges::find(node->inputs, pin, &Port::name);
    if (input != node->inputs.end())
        return SourceOfInput(static_cast<std::size_t>(input - node->inputs.begin()));
    const Link* link = links->FirstInto(node->id, pin);
    return {link, link ? nodes->Find(link->fromNodeId) : nullptr};
}

std::optional<GraphValue> NodeEvalContext::ResolveInputPin(const std::string& pin, VisitedNodes& visited) const
{
    return ResolveFrom(SourceOfPin(pin), pin, visited);
}

std::optional<GraphValue> NodeEvalContext::ResolveFrom(const InputSource& found, const std::string& pin,
                                                       VisitedNodes& visited) const
{
    if (found.link)
        return EvaluateNodeOutput(found.source, found.link->fromNodeId, found.link->fromPort, visited);
    if (const GraphValue* value = FindVariable(*variables, pin))
        return *value;
    return std::nullopt;
}

const GraphValue* NodeEvalContext::HeldAt(const InputSource& found) const
{
    return found.link ? HeldOutput(found.source, found.link->fromPort) : nullptr;
}

std::string_view NodeEvalContext::TypeOfInput(std::size_t input) const
{
    KeptSources& kept = Kept().inputs;
    QUARN_PRECONDITION(kept.known && input < kept.entries.size() && kept.entries[input].known,
                       "Ask SourceOfInput for an input before asking for its type.");
    return TypeKept(*node, kept.entries[input]);
}

std::optional<VariantValue> NodeEvalContext::GetInputPinValue(const std::string& pin, VisitedNodes& visited) const
{
    const InputSource found = SourceOfPin(pin);
    const std::string_view type = ReadingType(*this, pin, node->InputType(pin));
    if (const GraphValue* held = HeldAt(found))
        return ConvertForPin(*held, type);
    return ValueNotHeld(*this, found, pin, type, visited);
}

InputValues NodeEvalContext::BuildInputContext(VisitedNodes& visited) const
{
    InputValues values;
    BuildInputContext(visited, values);
    return values;
}

void NodeEvalContext::BuildInputContext(VisitedNodes& visited, InputValues& values) const
{
    values.clear();
    if (!visited.insert(node->id).second)
        return;

    // A source that was only read must still get its turn to run, so it stays out of `visited`. Only a value that its
    // source does not hold needs the set, so it is made on the first.
    std::optional<VisitedNodes> read;
    // Resolution adds no node or link and renames no pin, so the entries hold throughout. A "variant" pin that adopts
    // its source's type changes the node's properties, and with them the kept types: the context then lets go of
    // what is kept, and the next input brings it up to date again.
    KeptSources* sources = &SourcesKept(*this);
    const std::size_t count = sources->entries.size();
    values.reserve(count);
    for (std::size_t input = 0; input < count; ++input)
    {
        if (!kept)
            sources = &SourcesKept(*this);
        KeptSources::Entry& entry = SourceKept(*this, *sources, input);
        if (entry.isExec)
            continue; // This pin carries no value.

        const std::string& pin = entry.pin;
        const std::string_view type = ReadingType(*this, pin, TypeKept(*node, entry));
        // The everyday value, one that its source holds as it is read, goes into its entry without a copy on the way.
        if (const GraphValue* held = HeldAt(entry.found))
        {
            ConvertForPin(*held, type, values.Slot(pin));
            continue;
        }

        std::optional<VariantValue> value = ValueNotHeld(*this, entry.found, pin, type, read ? *read : read.emplace());
        if (!value && entry.found.link)
            value = SalvageFromSources(*this, pin, values);
        else if (!value && pin == PortName::kTriggered)
            value = OwnTrigger(*this);

        if (value)
            values.Set(pin, std::move(*value));
    }
}

bool IsReachedByExecution(const LinkList& links, const Node& node, const VisitedNodes& visited)
{
    return std::ranges::any_of(links.Into(node.id), [&](const Link& link) {
        return link.toPort == PortName::kExec && visited.contains(link.fromNodeId);
    });
}

VariantValue ParsePinText(const std::string& text, std::string_view pinType)
{
    if (pinType == ValueType::kNumber)
        pinType = ValueType::kFloat;

    if (pinType == ValueType::kInt || pinType == ValueType::kFloat)
    {
        if (text.empty())
            return VariantValue::FromNumber(0.0f);
        std::optional<VariantValue> number = TryParseVariantByType(text, pinType);
        return number ? std::move(*number) : MakeStringVariant("invalid");
    }
    if (pinType == ValueType::kBool)
        return VariantValue::FromBool(ParseBool(text));
    return VariantValue::FromString(pinType == ValueType::kChar ? text.substr(0, 1) : text);
}
