/*
 * Keeps three stamps of the steady clock, which `Time` and `DeltaTime` merely subtract, so both
 * hold still between updates. `Init` makes all three equal, and both then read 0 until `Update`
 * moves the current stamp on.
 */
#include "qTimeSystem.h"

#include <chrono>

namespace
{
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

struct Stamps
{
    Clock::time_point start;
    Clock::time_point previous;
    Clock::time_point current;
};

constinit Stamps g_stamps;
} // namespace

void TimeSystem::Init()
{
    const Clock::time_point now = Clock::now();
    g_stamps = {now, now, now};
}

void TimeSystem::Update()
{
    g_stamps.previous = g_stamps.current;
    g_stamps.current = Clock::now();
}

double TimeSystem::Time()
{
    return Seconds(g_stamps.current - g_stamps.start).count();
}

double TimeSystem::DeltaTime()
{
    return Seconds(g_stamps.current - g_stamps.previous).count();
}
