/*
 * Keeps a running line count beside each append, so that counting needs to read the file only
 * after the count has been dropped.
 */
#include "qLogFile.h"

#include "platform/qFiles.h"

#include <algorithm>
#include <fstream>

namespace
{
constexpr const char* kPath = "_log.cn";

std::size_t CountLineFeeds(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count(text, '\n'));
}
} // namespace

bool LogFile::Append(std::string_view text)
{
    const std::optional<FileStamp> found = StampOf(kPath);
    const bool wasUntouched = found && found == m_stamp;
    if (!wasUntouched)
        m_file.emplace(OpenFile::ForAppending(kPath));
    m_stamp = m_file->Write(text) ? m_file->LastingStamp() : std::nullopt;

    // Carries the count on only if the size grew by exactly the text, as from 100 to 120 for 20
    // characters. Otherwise the next `CountLines` reads the file.
    if (wasUntouched && m_stamp && m_stamp->size == found->size + text.size() && m_lineCount)
        *m_lineCount += CountLineFeeds(text);
    else
        m_lineCount.reset();
    return m_file->IsOpen();
}

std::size_t LogFile::CountLines()
{
    if (!m_lineCount)
        m_lineCount = CountLineFeeds(ReadDiskFile(kPath).value_or(""));
    return *m_lineCount;
}

void LogFile::Truncate()
{
    const std::ofstream emptied(kPath, std::ios::trunc);
    m_lineCount.reset();
}
