/*
 * Points the descriptors of both standard streams at temporary files, so that output from C++
 * streams, stdio and direct writes ends up there alike, and puts them back on destruction. The
 * saved descriptor keeps the way to the real output open for replays and sanitizer reports.
 */
#include "support/CapturedOutput.h"

#include <gtest/gtest.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdint>

#pragma weak __sanitizer_set_report_fd

namespace
{

/// A sanitizer ends the process with its report, which must not go into a file that nobody will read.
void SendSanitizerReportsTo(int descriptor)
{
    // The weak symbol has a null address when no sanitizer runtime is linked.
    if (__sanitizer_set_report_fd)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(std::intptr_t{descriptor}));
}

} // namespace

CapturedOutput::~CapturedOutput()
{
    // GoogleTest's own failure messages were collected with the rest.
    if (testing::Test::HasFailure())
    {
        m_out.Replay();
        m_err.Replay();
    }
}

CapturedOutput::Redirection::Redirection(std::FILE* stream)
    : m_stream(stream), m_file(std::tmpfile()), m_savedDescriptor(dup(fileno(stream)))
{
    // Text still in the buffer belongs to the old destination and must leave before the descriptor
    // changes.
    std::fflush(m_stream);
    dup2(fileno(m_file), fileno(m_stream));
    if (m_stream == stderr)
        SendSanitizerReportsTo(m_savedDescriptor);
}

CapturedOutput::Redirection::~Redirection()
{
    std::fflush(m_stream);
    dup2(m_savedDescriptor, fileno(m_stream));
    if (m_stream == stderr)
        SendSanitizerReportsTo(STDERR_FILENO);
    close(m_savedDescriptor);
    std::fclose(m_file);
}

std::string CapturedOutput::Redirection::Take()
{
    std::string text = ReadFrom(m_taken);
    m_taken += text.size();
    return text;
}

void CapturedOutput::Redirection::Replay() const
{
    dprintf(m_savedDescriptor, "%s", ReadFrom(0).c_str());
}

std::string CapturedOutput::Redirection::ReadFrom(std::size_t offset) const
{
    std::fflush(m_stream);
    std::string text;
    char block[4096];
    ssize_t count = 0;
    // pread leaves the file offset alone; the redirected descriptor shares it, so moving it would
    // misplace later output.
    while ((count = pread(fileno(m_file), block, sizeof block, static_cast<off_t>(offset + text.size()))) > 0)
        text.append(block, static_cast<std::size_t>(count));
    return text;
}
