#pragma once

#include <utility>
#include <vector>

/// A `T` whose storage outlives it: when it ends, its value waits for the next `Reused<T>`, which then starts with the
/// same capacity, so work done over and over allocates only the first time. Each one that lives at the same time, as
/// in a pass that a called function starts inside another, has a value of its own. Host thread only.
///
/// Whoever takes one finds it as the last user left it, and clears or overwrites it.
template <typename T>
class Reused
{
public:
    Reused()
    {
        if (std::vector<T>& waiting = Waiting(); !waiting.empty())
        {
            m_value = std::move(waiting.back());
            waiting.pop_back();
        }
    }
    ~Reused() { Waiting().push_back(std::move(m_value)); }
    Reused(const Reused&) = delete;
    Reused& operator=(const Reused&) = delete;

    T& operator*() { return m_value; }
    T* operator->() { return &m_value; }

private:
    /// Storage, not values, so it needs no reset: every taker clears or overwrites what it finds.
    static std::vector<T>& Waiting()
    {
        static std::vector<T> waiting;
        return waiting;
    }

    T m_value;
};
