#pragma once

#include "graph/qGlobalVariables.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "support/CapturedOutput.h"
#include "support/TempDir.h"
#include "support/editor/EditorGlobals.h"
#include "support/ui/UIDriver.h"

#include <gmock/gmock.h>

#include <utility>

/// An empty workspace as the host lays it out, entered, with the default variables registered and the editor
/// drawing into `driver`. Both "scripts/x" and "../scripts/x" reach the same file.
class EditorEnvironment
{
public:
    EditorEnvironment()
    {
        for (const std::string folder : {"configs", "scripts", "content"})
        {
            std::filesystem::create_directory("../" + folder);
            std::filesystem::create_directory_symlink("../" + folder, folder);
        }
        ReloadGlobalVars(SourcePath("Workspace/configs/vars.lua"));
    }

    ~EditorEnvironment() { g_UIContext = m_editorsOwnContext; }

    TempWorkingDir workspace;
    UIDriver driver;

private:
    IUIContext* m_editorsOwnContext = std::exchange(g_UIContext, &driver.ui());
};

/// The fixture of the editor's tests.
class EditorTest : public testing::Test, public EditorEnvironment
{
protected:
    CapturedOutput output;
};
