/*
 * Measures two operations against the bare system calls that do the same work: reading a 4096-byte
 * file out of an archive of 10,000, and writing a line to the log. Both read benchmarks walk the
 * same shuffled list over one shared archive, so they differ only in how they reach the bytes. The
 * ratio targets allow the read and the log call twice the cost of their bare counterparts.
 */
#include "RatioTargets.h"
#include "qLogger.h"
#include "qVirtualFileSystem.h"
#include "support/ArchiveBuilder.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <random>

namespace
{
constexpr std::size_t kFileCount = 10'000;
constexpr std::size_t kFileSize = 4096;
// Where the data of the first file starts; the offsets of the bare read rest on it.
constexpr std::size_t kArchiveHeaderSize = 21;

/// An archive of equal files, and an order to read them in that favours no cache.
struct LargeArchive
{
    struct File
    {
        std::string path;
        off_t offset;
    };

    LargeArchive()
    {
        ArchiveBuilder builder;
        for (std::size_t i = 0; i < kFileCount; ++i)
        {
            const std::string name = "content/textures/stone_" + std::to_string(i) + ".png";
            builder.Add(name, std::string(kFileSize, static_cast<char>(i)));
            // The offsets take the data to lie back to back in the order of adding: file 2 starts
            // at 21 + 2 * 4096 = 8213.
            files.push_back({"../" + name, static_cast<off_t>(kArchiveHeaderSize + i * kFileSize)});
        }
        path = builder.Write(folder / "content.qdata");
        // The fixed seed repeats the same order from run to run.
        std::ranges::shuffle(files, std::mt19937(1));
        // A copy lays the names out in the order they are asked for, like the offsets that the bare read is given.
        files = std::vector(files);
    }

    static const LargeArchive& Get()
    {
        // Built by the first benchmark that asks, ahead of its timed loop, and kept until the
        // program ends.
        static const LargeArchive archive;
        return archive;
    }

    TempDir folder;
    std::string path;
    std::vector<File> files;
};

void BarePread(benchmark::State& state)
{
    const LargeArchive& archive = LargeArchive::Get();
    const int descriptor = open(archive.path.c_str(), O_RDONLY);
    std::vector<char> bytes(kFileSize);
    std::size_t next = 0;
    for (auto _ : state)
    {
        // The index wraps after the last file, so the loop may run for any number of iterations. A
        // short read counts as a failure too.
        if (pread(descriptor, bytes.data(), kFileSize, archive.files[next++ % kFileCount].offset) != kFileSize)
            state.SkipWithError("The read failed");
    }
    close(descriptor);
}
BENCHMARK(BarePread);

void ArchiveReadFile(benchmark::State& state)
{
    const LargeArchive& archive = LargeArchive::Get();
    VirtualFileSystem vfs;
    vfs.Mount(archive.path);
    std::vector<char> bytes;
    std::size_t next = 0;
    for (auto _ : state)
    {
        if (!vfs.ReadFile(archive.files[next++ % kFileCount].path, bytes))
            state.SkipWithError("The read failed");
    }
}
BENCHMARK(ArchiveReadFile);
const RatioTarget kReadTarget("ArchiveReadFile", "BarePread", 2.0);

const std::string kMessage = "[ModelService] Loaded ../content/models/bracket.stl";

void BareAppend(benchmark::State& state)
{
    const TempWorkingDir folder;
    // Put together before the timing starts, so the loop pays only for opening, writing and
    // closing.
    const std::string line = kMessage + " | Value: 2.500000\n";
    for (auto _ : state)
    {
        const int descriptor = open("_log.cn", O_WRONLY | O_APPEND | O_CREAT, S_IRUSR | S_IWUSR);
        if (write(descriptor, line.data(), line.size()) < 0)
            state.SkipWithError("The write failed");
        close(descriptor);
    }
}
BENCHMARK(BareAppend);

/// Runs through every fill of the log file, emptying included. The console, whose speed is not ours, is /dev/null.
void LogCall(benchmark::State& state)
{
    const TempWorkingDir folder;
    std::ofstream nowhere("/dev/null");
    std::streambuf* console = std::cout.rdbuf(nowhere.rdbuf());
    for (auto _ : state)
        LOG.Info(kMessage, 2.5);
    // Has to happen before `nowhere` is destroyed, or `std::cout` would be left with a pointer to
    // a dead buffer.
    std::cout.rdbuf(console);
}
BENCHMARK(LogCall);
const RatioTarget kLogTarget("LogCall", "BareAppend", 2.0);
} // namespace
