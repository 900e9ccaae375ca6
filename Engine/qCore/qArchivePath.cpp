#include "qArchivePath.h"

#include <algorithm>

namespace
{
bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool StartsWithDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

/// Builds a lexically normal path element by element. `std::filesystem` would do, but it knows neither backslashes
/// nor drives here and takes longer than reading a small file.
class NormalPath
{
public:
    explicit NormalPath(std::string_view path)
    {
        m_text.reserve(path.size() + 1);
        path.remove_prefix(TakeRoot(path));
        while (!path.empty())
        {
            const auto length = static_cast<std::size_t>(std::ranges::find_if(path, IsSeparator) - path.begin());
            Add(path.substr(0, length), length < path.size());
            path.remove_prefix(std::min(length + 1, path.size()));
        }
    }

    std::string Finish() &&
    {
        if (m_text.size() == m_fixedLength && m_text.ends_with("../"))
            m_text.pop_back();
        return m_text.empty() ? "." : std::move(m_text);
    }

private:
    std::size_t TakeRoot(std::string_view path)
    {
        if (StartsWithDrive(path))
            m_text = path.substr(0, 2);
        m_isAbsolute = m_text.size() < path.size() && IsSeparator(path[m_text.size()]);
        if (m_isAbsolute)
            m_text += '/';
        return m_fixedLength = m_text.size();
    }

    void Add(std::string_view element, bool isFolder)
    {
        if (element == "..")
        {
            GoUp();
        }
        else if (!element.empty() && element != ".")
        {
            m_text += element;
            if (isFolder)
                m_text += '/';
        }
    }

    void GoUp()
    {
        if (m_text.size() > m_fixedLength)
        {
            do
                m_text.pop_back();
            while (m_text.size() > m_fixedLength && m_text.back() != '/');
        }
        else if (!m_isAbsolute)
        {
            m_text += "../";
            m_fixedLength = m_text.size();
        }
    }

    std::string m_text;
    std::size_t m_fixedLength = 0; ///< The root or the leading "../" elements, which no ".." removes.
    bool m_isAbsolute = false;
};
} // namespace

std::optional<std::string> ToArchivePath(std::string_view path)
{
    if (path.empty())
        return "";
    std::string normal = NormalPath(path).Finish();
    // A normal path has no "./" steps, and its "../" steps all lead. Only the steps go: ".a" and "a" are two files.
    std::size_t steps = 0;
    while (normal.compare(steps, 3, "../") == 0)
        steps += 3;
    if (steps == 0)
        return normal;
    if (normal.compare(steps, std::string::npos, "..") == 0)
        return std::nullopt;
    normal.erase(0, steps);
    return normal;
}
