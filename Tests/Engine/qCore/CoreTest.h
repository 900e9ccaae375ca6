#pragma once

#include "qConfig.h"
#include "qLogger.h"
#include "qVariableRegistry.h"
#include "qVirtualFileSystem.h"
#include "support/CapturedOutput.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

/// A temporary working directory, captured output, and qCore's globals empty before and after.
class CoreTest : public testing::Test
{
protected:
    CoreTest() { ResetGlobals(); }
    ~CoreTest() override { ResetGlobals(); }

    /// The messages logged since the last call.
    static std::vector<std::string> TakeLog()
    {
        std::vector<std::string> messages;
        for (const LogEntry& entry : LOG.GetLogs())
            messages.push_back(entry.message);
        LOG.ClearLogs();
        return messages;
    }

    TempWorkingDir dir;
    CapturedOutput output;

private:
    static void ResetGlobals()
    {
        LOG.ClearLogs();
        g_VFS.UnmountAll();
        GetVarRegistry().clear();
        ConfigSystem::Get().clear();
        CONFIG::PATHS = {};
    }
};
