#pragma once

#include "platform/qOpenFile.h"

#include <span>

/// A new file that lives in memory only, for bytes handed between processes. Not open when it cannot be made.
QCORE_API OpenFile CreateMemoryFile(const char* name);

/// The bytes of a whole file, mapped for reading. The file may be closed meanwhile; the mapping stays.
class QCORE_API MappedFile
{
public:
    /// Maps nothing, not even an empty file, when the file cannot be mapped.
    explicit MappedFile(const OpenFile& file);
    ~MappedFile();

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const char> Bytes() const { return {m_bytes, m_size}; }

private:
    const char* m_bytes = nullptr;
    std::size_t m_size = 0;
};
