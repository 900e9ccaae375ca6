#pragma once

#include <atomic>
#include <cstdint>

/// A number that tells one state of a thing from every other: each change, copy or move gives it a number that nothing
/// has had before, anywhere in the process. So whatever was worked out at one stamp holds while the stamp is equal.
/// Every state number of the engine is one of these; numbers only grow, and none is 0, so 0 can mean "never seen".
/// Any thread may renew a stamp, but one stamp must not be renewed and read by two threads at once.
class QCORE_API ChangeStamp
{
public:
    ChangeStamp() : m_value(Next()) {}
    ChangeStamp(const ChangeStamp&) : m_value(Next()) {}
    ChangeStamp(ChangeStamp&& other) noexcept : m_value(Next()) { other.Renew(); }
    ChangeStamp& operator=(const ChangeStamp&)
    {
        Renew();
        return *this;
    }
    ChangeStamp& operator=(ChangeStamp&& other) noexcept
    {
        Renew();
        other.Renew();
        return *this;
    }

    void Renew() { m_value = Next(); }
    std::uint64_t Value() const { return m_value; }

    /// The number that a stamp was last given, anywhere. While it has not moved, no stamp has changed, so a check of
    /// many stamps may compare it first and look at the others only when it has moved.
    static std::uint64_t Latest() { return s_last.load(std::memory_order_relaxed); }

    /// Moves `Latest` on, for a change to something whose state is checked beside stamps but has no stamp itself.
    static void Advance() { Next(); }

private:
    static std::uint64_t Next();

    static std::atomic<std::uint64_t> s_last;

    std::uint64_t m_value;
};
