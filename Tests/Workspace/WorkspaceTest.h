#pragma once

#include "qEditor.h"
#include "qSelectionManager.h"
#include "support/editor/EditorTest.h"
#include "support/ui/TestMeshes.h"
#include "ui/qLabels.h"
#include "ui/qPanel.h"
#include "ui/qUIElements.h"

#include <filesystem>
#include <string>
#include <vector>

/// The editor, started for the first time in a copy of Workspace/. Nothing may reach standard error.
class DefaultWorkspace : public EditorTest
{
protected:
    void SetUp() override
    {
        std::filesystem::copy(SourcePath("Workspace"), workspace.Path(), std::filesystem::copy_options::recursive);
        Start();
    }

    void TearDown() override { EXPECT_EQ(output.TakeErr(), ""); }

    void Start()
    {
        driver.ui().Destroy(); // Start-up creates it anew.
        editor.InitEditor();
        driver.SetWholeFrame([this] { editor.DrawEventTick(); });
        driver.Frames(3);
    }

    ModelObject& SelectCube()
    {
        ModelObject& cube = AddCube();
        g_SelectionManager.Select(&cube);
        driver.Frames(3);
        return cube;
    }

    /// The elements of that class, over all panels.
    template <typename Element>
    static std::vector<const Element*> All()
    {
        std::vector<const Element*> found;
        for (const UIPanel& panel : panels)
            for (const auto& element : panel.elements)
                if (const auto* match = dynamic_cast<const Element*>(element.get()))
                    found.push_back(match);
        return found;
    }

    UIEditor editor;
};
