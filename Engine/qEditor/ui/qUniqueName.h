#pragma once

#include <string>
#include <unordered_set>

/// Finds the first of "base", "base##1", "base##2", ... that is not in use. The UI hides a suffix after "##".
class UniqueName
{
public:
    explicit UniqueName(const std::string& base, const char* separator = "##")
        : m_base(base), m_separator(separator), m_candidate(base)
    {
    }

    /// Notes a name as in use.
    void Exclude(const std::string& name)
    {
        if (name.starts_with(m_base))
            m_taken.insert(name);
    }

    /// Goes on from the last answer, so asking after every `Exclude` costs no more than asking once.
    std::string FirstFree()
    {
        while (m_taken.contains(m_candidate))
            m_candidate = m_base + m_separator + std::to_string(++m_number);
        return m_candidate;
    }

private:
    std::string m_base;
    std::string m_separator;
    std::string m_candidate;
    int m_number = 0;
    std::unordered_set<std::string> m_taken;
};
