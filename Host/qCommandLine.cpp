/*
 * Parses the arguments from left to right by consuming a shrinking span. The loop takes one
 * argument, and TakeValue may take a second from the same span when an option's value stands apart
 * from its name. Values are checked and paths made absolute as they are read, so the first mistake
 * ends the parse with a UsageError.
 */
#include "qCommandLine.h"

#include <charconv>
#include <string>

namespace
{

std::string Quoted(std::string_view text)
{
    return '\'' + std::string(text) + '\'';
}

// Shortens the caller's span, which must not be empty.
std::string_view TakeFirst(std::span<const std::string_view>& arguments)
{
    const std::string_view first = arguments.front();
    arguments = arguments.subspan(1);
    return first;
}

/// The value of the option `name` if `argument` is that option, written "name=value" or followed by its value.
std::optional<std::string_view> TakeValue(std::string_view name, std::string_view argument,
                                          std::span<const std::string_view>& following)
{
    // Only the first '=' separates, so "--workspace=/a=b" yields "/a=b". Without one, substr takes
    // the whole argument as the name.
    const std::size_t equals = argument.find('=');
    if (argument.substr(0, equals) != name)
        return std::nullopt;

    std::string_view value;
    if (equals != std::string_view::npos)
        value = argument.substr(equals + 1);
    else if (!following.empty())
        value = TakeFirst(following);
    // Covers "--workspace=", an empty following argument and an option that comes last. A
    // following argument is taken as the value even if it begins with a dash.
    if (value.empty())
        throw UsageError(std::string(name) + " needs a value");
    return value;
}

int ParseFrameCount(std::string_view text)
{
    int frames = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number that fits an int: "12x" stops before the end, "-1" parses
    // but is negative, and a number too large sets the error. "0" passes.
    const auto [stop, error] = std::from_chars(text.data(), end, frames);
    if (error != std::errc() || stop != end || frames < 0)
        throw UsageError("--quit-after needs a number of frames, not " + Quoted(text));
    return frames;
}

std::filesystem::path ParseModelPath(std::string_view text)
{
    if (text.empty())
        throw UsageError("a model's path is empty");
    return std::filesystem::absolute(text);
}

} // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine result;
    // Set by "--", after which even "-part.stl" is a model.
    bool optionsEnded = false;
    while (!arguments.empty())
    {
        // Help and version return at once with a fresh result, so options read earlier are dropped
        // and later arguments are not checked. A lone "-" matches no option and is refused as
        // unknown.
        const std::string_view argument = TakeFirst(arguments);
        if (optionsEnded || !argument.starts_with('-'))
            result.models.push_back(ParseModelPath(argument));
        else if (argument == "--")
            optionsEnded = true;
        else if (argument == "--help" || argument == "-h")
            return {.action = CommandLine::Action::ShowHelp};
        else if (argument == "--version")
            return {.action = CommandLine::Action::ShowVersion};
        else if (const auto folder = TakeValue("--workspace", argument, arguments))
            result.workspace = std::filesystem::absolute(*folder);
        else if (const auto frames = TakeValue("--quit-after", argument, arguments))
            result.quitAfterFrames = ParseFrameCount(*frames);
        else
            throw UsageError("unknown option " + Quoted(argument));
    }
    return result;
}

std::string_view HelpText()
{
    return R"(Usage: quarn [--workspace DIR] [--quit-after FRAMES] [MODEL...]

Opens the Quarn Engine editor with the given models (STL, OBJ, PLY, FBX, DAE).

  --workspace DIR      where configs, scripts, content and projects are kept;
                       a missing or empty DIR is filled with the defaults
                       (default: $XDG_DATA_HOME/quarn or ~/.local/share/quarn)
  --quit-after FRAMES  close after drawing that many frames
  -h, --help           show this text
  --version            show the version
)";
}
