/*
 * Reports the process's memory in whole MiB, rounded down, and its processor use. The memory
 * figures are read afresh, while the processor figure depends on a sampler kept between calls.
 */
#include "platform/qStatistics.h"

#include "platform/qCpuSampler.h"
#include "platform/qVideoMemory.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <optional>

namespace
{
constexpr unsigned long long kBytesPerMiB = 1024ULL * 1024;

std::optional<std::chrono::nanoseconds> ReadClock(clockid_t clock)
{
    timespec time = {};
    if (clock_gettime(clock, &time) != 0)
        return std::nullopt;
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}
} // namespace

unsigned long long GetRAM_MB()
{
    unsigned long long totalPages = 0;
    unsigned long long residentPages = 0;
    // Both counts are in pages, and a failed read leaves 0: 25600 resident pages of 4096 bytes
    // give 100 MiB.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) / kBytesPerMiB;
}

unsigned long long GetUsedVRAM_MB()
{
    return ReadVideoMemoryBytes("/proc/self/fdinfo") / kBytesPerMiB;
}

double GetCPU_UsagePercent()
{
    static const long processorCount = sysconf(_SC_NPROCESSORS_ONLN);
    // The reading that the next one is measured from. Like the clocks it reads, it belongs to the process.
    static CpuSampler sampler;
    const auto processTime = ReadClock(CLOCK_PROCESS_CPUTIME_ID);
    const auto uptime = ReadClock(CLOCK_MONOTONIC);
    if (!processTime || !uptime || processorCount < 1)
        return -1.0;
    // Elapsed time is scaled to what all processors could supply: with 8 of them, one second
    // offers 8 seconds.
    return sampler.Sample(*processTime, *uptime * processorCount);
}
