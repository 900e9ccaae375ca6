/*
 * Hands out process-wide stamp numbers from one atomic counter.
 */
#include "qChangeStamp.h"

std::atomic<std::uint64_t> ChangeStamp::s_last{0};

std::uint64_t ChangeStamp::Next()
{
    // `fetch_add` returns the old value, so the first stamp is 1.
    return s_last.fetch_add(1, std::memory_order_relaxed) + 1;
}
