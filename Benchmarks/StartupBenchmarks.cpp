// Whole programs from start to exit. Needs a display.

#include "RatioTargets.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace
{

constexpr const char* kPeakMemory = "peakMiB";

/// Runs a program in silence and gives its peak memory in MiB; no value when it fails.
std::optional<double> Run(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t silence;
    posix_spawn_file_actions_init(&silence);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&silence, stream, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawn(&child, arguments[0], &silence, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&silence);

    int status = 0;
    rusage usage{};
    if (failure || wait4(child, &status, 0, &usage) != child || status != 0)
        return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& command)
{
    // The first start fills the workspace and the driver's shader cache.
    std::optional<double> peak = Run(command);
    while (peak && state.KeepRunning())
        peak = Run(command);

    if (peak)
        state.counters[kPeakMemory] = *peak;
    else
        state.SkipWithError("The program failed. Is there a display?");
}

void BareWindowStart(benchmark::State& state)
{
    Measure(state, {BARE_WINDOW_PROGRAM});
}
BENCHMARK(BareWindowStart)->UseRealTime()->Unit(benchmark::kMillisecond);

void EditorStart(benchmark::State& state)
{
    const TempDir workspace;
    Measure(state, {QUARN_PROGRAM, "--workspace", workspace.Path(), "--quit-after", "3"});
}
BENCHMARK(EditorStart)->UseRealTime()->Unit(benchmark::kMillisecond);

const RatioTarget kTimeTarget("EditorStart", "BareWindowStart", 2.0);
const RatioTarget kMemoryTarget("EditorStart", "BareWindowStart", 1.5, kPeakMemory);

} // namespace
