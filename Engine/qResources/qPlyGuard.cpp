#include "qPlyGuard.h"

#include "qNumberText.h"
#include "qText.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace
{

enum class Encoding
{
    Text,
    LittleEndian,
    BigEndian,
};

/// Sizes are in bytes, and matter to the binary encodings only.
struct Property
{
    std::size_t valueSize = 0;
    std::optional<std::size_t> lengthSize; ///< Only a list has a length.
    bool holdsVertexIndices = false;
};

struct Element
{
    std::string name;
    std::size_t count = 0;
    std::vector<Property> properties;
};

struct Header
{
    Encoding encoding = Encoding::Text;
    std::vector<Element> elements;
    std::size_t vertexCount = 0;
};

/// Takes one line and its line end off the front of `text`.
std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    return line;
}

/// 0 for a type that the importer does not know. It would skip the property and misread all the data after it.
std::size_t SizeOfType(std::string_view type)
{
    constexpr std::pair<std::string_view, std::size_t> kSizes[] = {
        {"char", 1},  {"uchar", 1},   {"int8", 1},   {"uint8", 1},    {"short", 2},   {"ushort", 2},
        {"int16", 2}, {"uint16", 2},  {"int", 4},    {"uint", 4},     {"int32", 4},   {"uint32", 4},
        {"float", 4}, {"float32", 4}, {"double", 8}, {"double64", 8}, {"float64", 8},
    };
    for (const auto& [name, size] : kSizes)
    {
        if (name == type)
            return size;
    }
    return 0;
}

/// From "property <type> <name>" or "property list <length type> <type> <name>".
Property ParseProperty(const std::vector<std::string>& words, const Element& owner)
{
    if (words[1] != "list" || words.size() < 5)
        return {SizeOfType(words[1])};
    return {SizeOfType(words[3]), SizeOfType(words[2]), owner.name == "face" && words[4].starts_with("vertex_ind")};
}

/// Takes the header off the front of `text`; nothing when it does not end.
std::optional<Header> TakeHeader(std::string_view& text)
{
    Header header;
    while (!text.empty())
    {
        const std::vector<std::string> words = SplitWords(TakeLine(text));
        if (!words.empty() && words[0] == "end_header")
            return header;
        if (words.size() < 3)
            continue;

        if (words[0] == "format" && words[1] != "ascii")
            header.encoding = words[1] == "binary_big_endian" ? Encoding::BigEndian : Encoding::LittleEndian;
        else if (words[0] == "property" && !header.elements.empty())
            header.elements.back().properties.push_back(ParseProperty(words, header.elements.back()));
        else if (words[0] == "element")
        {
            header.elements.push_back({words[1], static_cast<std::size_t>(TryParseInt(words[2]).value_or(-1))});
            if (words[1] == "vertex")
                header.vertexCount = header.elements.back().count;
        }
    }
    return std::nullopt;
}

/// Takes one value off the front of `data`, as an unsigned number: a negative one is beyond any range.
std::optional<std::size_t> TakeValue(std::string_view& data, std::size_t size, Encoding encoding)
{
    if (encoding == Encoding::Text)
    {
        data.remove_prefix(std::min(data.find_first_not_of(kBlanks), data.size()));
        const std::string_view word = data.substr(0, data.find_first_of(kBlanks));
        data.remove_prefix(word.size());
        return word.empty() ? std::nullopt : std::optional<std::size_t>(TryParseInt(word).value_or(-1));
    }
    if (size == 0 || data.size() < size)
        return std::nullopt;

    std::size_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(data[encoding == Encoding::BigEndian ? i : size - 1 - i]);
    data.remove_prefix(size);
    return value;
}

bool TakeProperty(std::string_view& data, const Property& property, const Header& header)
{
    const std::optional<std::size_t> length =
        property.lengthSize ? TakeValue(data, *property.lengthSize, header.encoding) : 1;
    if (!length || (property.holdsVertexIndices && length == 0))
        return false;

    for (std::size_t i = 0; i < *length; ++i)
    {
        const std::optional<std::size_t> value = TakeValue(data, property.valueSize, header.encoding);
        if (!value || (property.holdsVertexIndices && *value >= header.vertexCount))
            return false;
    }
    return true;
}

/// Takes one record off the front of `body`; false when it is missing or broken.
bool TakeRecord(std::string_view& body, const Element& element, const Header& header)
{
    const auto takeProperties = [&](std::string_view& data) {
        return std::ranges::all_of(element.properties,
                                   [&](const Property& p) { return TakeProperty(data, p, header); });
    };
    if (header.encoding != Encoding::Text)
        return takeProperties(body);

    // Exporters leave values out of other lines, and the importer copes with that.
    body.remove_prefix(std::min(body.find_first_not_of("\r\n"), body.size()));
    std::string_view line = TakeLine(body);
    return element.name == "face" ? takeProperties(line) : !line.empty();
}

std::string FindBodyFault(std::string_view body, const Header& header)
{
    for (const Element& element : header.elements)
    {
        // An element without properties has no records, however many it claims.
        for (std::size_t i = 0; i < element.count && !element.properties.empty(); ++i)
        {
            if (!TakeRecord(body, element, header))
                return "PLY " + element.name + " " + std::to_string(i) + " is missing or broken";
        }
    }
    return {};
}

} // namespace

std::string GuardPlyFile(std::vector<char>& bytes)
{
    std::string_view body(bytes.data(), bytes.size());
    const std::optional<Header> header = TakeHeader(body);
    if (!header)
        return "PLY header does not end";
    if (std::string fault = FindBodyFault(body, *header); !fault.empty())
        return fault;

    // The importer would drop such a line feed as the second half of the header's line end, unless that has two halves.
    const auto lineEnd = bytes.end() - std::ssize(body) - 1;
    if (header->encoding != Encoding::Text && body.starts_with('\n') && lineEnd[-1] != '\r')
        bytes.insert(lineEnd, '\r');
    return {};
}
