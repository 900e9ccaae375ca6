/*
 * Creates files in memory and maps whole files read-only for the lifetime of an object.
 */
#include "platform/qMemoryFile.h"

#include <sys/mman.h>

OpenFile CreateMemoryFile(const char* name)
{
    return OpenFile(memfd_create(name, MFD_CLOEXEC));
}

MappedFile::MappedFile(const OpenFile& file)
{
    const std::uint64_t size = file.Size();
    // mmap refuses a length of zero; `m_bytes` stays null and the destructor unmaps nothing.
    if (size == 0)
        return;
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_SHARED, file.Descriptor(), 0);
    if (bytes == MAP_FAILED)
        return;
    m_bytes = static_cast<const char*>(bytes);
    m_size = size;
}

MappedFile::~MappedFile()
{
    if (m_bytes)
        munmap(const_cast<char*>(m_bytes), m_size);
}
