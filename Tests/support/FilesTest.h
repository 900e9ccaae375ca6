#pragma once

#include "qVirtualFileSystem.h"
#include "support/ArchiveBuilder.h"
#include "support/CapturedOutput.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

/// A temporary working directory, with the output captured and no archive left mounted afterwards.
class FilesTest : public testing::Test
{
protected:
    ~FilesTest() override { g_VFS.UnmountAll(); }

    void Mount(const ArchiveBuilder& archive) { ASSERT_TRUE(g_VFS.Mount(archive.Write(folder / "test.qdata"))); }

    TempWorkingDir folder;
    CapturedOutput output;
};
