#pragma once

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

private:
    static std::uint64_t Next();

    std::uint64_t m_value;
};
