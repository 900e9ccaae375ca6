#pragma once

#include <cstdio>
#include <string>

/// Collects what the process writes to standard output and standard error while it lives.
/// A failing test shows what was collected.
class CapturedOutput
{
public:
    CapturedOutput() = default;
    ~CapturedOutput();

    /// What was written since the last call of the same function.
    std::string TakeOut() { return m_out.Take(); }
    std::string TakeErr() { return m_err.Take(); }

private:
    class Redirection
    {
    public:
        explicit Redirection(std::FILE* stream);
        ~Redirection();
        Redirection(const Redirection&) = delete;
        Redirection& operator=(const Redirection&) = delete;

        std::string Take();
        void Replay() const;

    private:
        std::string ReadFrom(std::size_t offset) const;

        std::FILE* m_stream;
        std::FILE* m_file;
        int m_savedDescriptor;
        std::size_t m_taken = 0;
    };

    Redirection m_out{stdout};
    Redirection m_err{stderr};
};
