/*
 * Turns the command line into one action and the outcome into an exit status. Execute switches on
 * the parsed action, and only Run goes on to Launch, which enters the workspace before it loads
 * the application library and calls its entry point. Standard exceptions from any step reach main,
 * where Fail prints one line and hands back the status.
 */
#include "application/qApplication.h"
#include "platform/qFiles.h"
#include "platform/qSharedLibrary.h"
#include "qBuildInfo.h"
#include "qCommandLine.h"
#include "qText.h"
#include "qWorkspace.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace fs = std::filesystem;

namespace
{

constexpr int kUsageStatus = 2;

void Launch(const CommandLine& commandLine)
{
    // The program lies in bin/, with lib/ and the default workspace beside that.
    const fs::path installation = fs::path(getExecutableDir()).parent_path();

    const fs::path workspace = commandLine.workspace ? *commandLine.workspace : DefaultWorkspace();
    fs::current_path(PrepareWorkspace(workspace, installation / "Workspace"));

    // A named local, so it outlives the call into the library's code below.
    const SharedLibrary application(installation / "lib" / QUARN_APPLICATION_LIBRARY);
    application.Find<RunEditorFunction>(kRunEditorName)({
        .mountArchives = HoldsArchive(workspace),
        .quitAfterFrames = commandLine.quitAfterFrames,
        .models = commandLine.models,
    });
}

void Execute(const CommandLine& commandLine)
{
    switch (commandLine.action)
    {
    case CommandLine::Action::Run:
        Launch(commandLine);
        break;
    case CommandLine::Action::ShowHelp:
        std::cout << HelpText();
        break;
    case CommandLine::Action::ShowVersion:
        std::cout << g_BuildFullString << '\n';
        break;
    }
}

int Fail(std::string reason, int status = EXIT_FAILURE)
{
    // Line breaks become spaces before the escaping, so a message of several lines stays readable
    // on one.
    std::ranges::replace(reason, '\n', ' ');
    std::cerr << "quarn: " << EscapeControlCharacters(reason) << '\n';
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // UsageError is itself a std::exception, so its handler has to come first for bad arguments to
    // exit with 2.
    try
    {
        // With an argc of 0 the range is empty instead of starting past its end; with 3 it holds
        // two arguments.
        const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
        Execute(ParseCommandLine(arguments));
        return EXIT_SUCCESS;
    }
    catch (const UsageError& error)
    {
        return Fail(error.what() + std::string(" (see quarn --help)"), kUsageStatus);
    }
    catch (const std::exception& error)
    {
        return Fail(error.what());
    }
    catch (...)
    {
        return Fail("stopped by an unknown error");
    }
}
