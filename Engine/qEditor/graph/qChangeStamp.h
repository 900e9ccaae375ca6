#pragma once

#include <cstdint>

/// A number that tells one state of a container from every other: each change, copy or move gives it a number that
/// no container has had before, in any graph. So whatever was worked out at one stamp holds while the stamp is equal.
class ChangeStamp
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
