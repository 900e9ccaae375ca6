#pragma once

#include <gtest/gtest.h>

#include <functional>

/// Calls `reset` before every test case of the program and again after it, outside its fixture: the fixture is built
/// on what `reset` leaves, and whatever the case changed is gone before the next one starts. Each layer of support
/// has one such reset for its library's globals; a program gets it by including that layer's header.
///
/// Returns true, so that a header can call it from the initialiser of an inline variable.
inline bool ResetAroundEachTest(std::function<void()> reset)
{
    class Listener final : public testing::EmptyTestEventListener
    {
    public:
        explicit Listener(std::function<void()> reset) : m_reset(std::move(reset)) {}

    private:
        void OnTestStart(const testing::TestInfo&) override { m_reset(); }
        void OnTestEnd(const testing::TestInfo&) override { m_reset(); }

        std::function<void()> m_reset;
    };
    testing::UnitTest::GetInstance()->listeners().Append(new Listener(std::move(reset)));
    return true;
}

/// A copy of `global` as it was when this was made, put back by `Restore`. Make it in a reset, as a static local, so
/// that it holds what the program's start-up left, before any test case ran.
template <typename T>
class SavedGlobal
{
public:
    explicit SavedGlobal(T& global) : m_global(global), m_saved(global) {}
    void Restore() const { m_global = m_saved; }

private:
    T& m_global;
    T m_saved;
};
