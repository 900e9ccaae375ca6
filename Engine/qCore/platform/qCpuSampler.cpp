/*
 * Turns the growth of two running totals since the previous call into a percentage, keeps it in a
 * ring and returns the mean.
 */
#include "platform/qCpuSampler.h"

#include <algorithm>
#include <numeric>
#include <utility>

double CpuSampler::Sample(std::chrono::nanoseconds processTotal, std::chrono::nanoseconds machineTotal)
{
    const std::chrono::duration<double> process = processTotal - std::exchange(m_processTotal, processTotal);
    const std::chrono::duration<double> machine = machineTotal - std::exchange(m_machineTotal, machineTotal);
    if (machine.count() == 0.0)
        return 0.0;

    // Until the ring is full, only samples taken count: shares of 20 and 40 give 60 / 2 = 30.
    m_samples[m_sampleCount++ % m_samples.size()] = static_cast<float>(100.0 * process / machine);
    const double sum = std::accumulate(m_samples.begin(), m_samples.end(), 0.0);
    return sum / static_cast<double>(std::min(m_sampleCount, m_samples.size()));
}
