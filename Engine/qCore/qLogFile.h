#pragma once

#include "platform/qOpenFile.h"

#include <cstddef>
#include <optional>
#include <string_view>

/// "_log.cn" in the working directory. Anyone may move, edit or delete it: each append makes sure that the name still
/// leads to the file as we left it, and opens it afresh if not.
class LogFile
{
public:
    /// False when the file cannot be opened.
    bool Append(std::string_view text);

    /// The line feeds in the file as the last `Append` left it. Reads the file only if someone else has changed it.
    std::size_t CountLines();

    void Truncate();

private:
    std::optional<OpenFile> m_file;
    std::optional<FileStamp> m_stamp; ///< The file as we last left it.
    std::optional<std::size_t> m_lineCount;
};
