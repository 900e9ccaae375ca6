#include "registry/qTypedArguments.h"

#include "qText.h"
#include "qVariableText.h"
#include "qVectors.h"

#include <typeinfo>

namespace
{

/// The text as the invoker is to read it, when all of it reads as the type.
template <typename T>
std::optional<std::string> ReadAs(const std::string& text)
{
    T value{};
    if (!AssignTypedText({&value, VarTypeOf<T>()}, text))
        return std::nullopt;
    if constexpr (std::is_same_v<T, bool>)
        return BoolText(value); // The invoker knows only "true" and "1".
    return text;
}

struct TypedReading
{
    const char* typeName; ///< As `typeid` gives it, and so as the registry lists it.
    VarType type;
    std::optional<std::string> (*read)(const std::string& text);
};

template <typename T>
TypedReading ReadingOf()
{
    return {typeid(T).name(), VarTypeOf<T>(), &ReadAs<T>};
}

const TypedReading* FindReading(const std::string& typeName)
{
    static const TypedReading kReadings[] = {ReadingOf<bool>(),        ReadingOf<int>(),  ReadingOf<float>(),
                                             ReadingOf<std::string>(), ReadingOf<Vec3>(), ReadingOf<Vec2>()};
    for (const TypedReading& reading : kReadings)
    {
        if (typeName == reading.typeName)
            return &reading;
    }
    return nullptr;
}

std::string ParameterName(const FunctionRecord& function, std::size_t index)
{
    if (index < function.paramNames.size() && !function.paramNames[index].empty())
        return function.paramNames[index];
    return "argument " + std::to_string(index + 1);
}

} // namespace

std::optional<std::vector<std::string>> ReadTypedArguments(const FunctionRecord& function,
                                                           const std::vector<std::string>& texts, std::string* refusal)
{
    std::vector<std::string> read = texts;
    for (std::size_t i = 0; i < texts.size() && i < function.paramTypes.size(); ++i)
    {
        const TypedReading* reading = FindReading(function.paramTypes[i]);
        if (!reading)
            continue;
        std::optional<std::string> text = reading->read(texts[i]);
        if (!text)
        {
            if (refusal)
                *refusal = RefusalText(ParameterName(function, i), reading->type, texts[i]);
            return std::nullopt;
        }
        read[i] = std::move(*text);
    }
    return read;
}
