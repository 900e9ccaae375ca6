/*
 * Finds the properties that belong to one pin, whose keys are a prefix directly followed by the
 * port name, and reads declared pin types through them.
 */
#include "graph/qNode.h"

const std::string* Node::FindPinProperty(std::string_view prefix, std::string_view pin) const
{
    // Compares the key in two parts, so no joined string is built. Without the length check, "ab"
    // and "bc" would match the key "abc".
    for (const auto& [key, value] : properties)
        if (key.size() == prefix.size() + pin.size() && key.ends_with(pin) && key.starts_with(prefix))
            return &value;
    return nullptr;
}

void Node::SetPinProperty(std::string_view prefix, std::string_view pin, std::string value)
{
    set_property(std::string(prefix).append(pin), std::move(value));
}

std::string_view Node::InputType(std::string_view pin) const
{
    const std::string* declared = FindPinProperty(PinProperty::kInputType, pin);
    return declared ? std::string_view(*declared) : ValueType::kAuto;
}

std::string_view Node::OutputType(std::string_view pin) const
{
    const std::string* declared = FindPinProperty(PinProperty::kOutputType, pin);
    return declared ? std::string_view(*declared) : ValueType::kAuto;
}
