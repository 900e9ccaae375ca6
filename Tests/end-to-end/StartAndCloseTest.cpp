/*
 * Launches the editor as a program of its own and checks two ends of its life: that it comes up
 * with fresh, packed or partly unusable files, and that it leaves when asked. A case prepares its
 * files first, then starts the program, waits for a sign on screen or in the output, and ends with
 * Stop or AwaitSuccess. Both fixture names are aliases of ProgramTest, so they group the cases and
 * add no behaviour.
 */
#include "ProgramTest.h"
#include "support/SampleAssets.h"

#include <csignal>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{

using Starting = ProgramTest;
using Closing = ProgramTest;

TEST_F(Starting, AFreshWorkspaceShowsTheModelWithoutComplaint)
{
    Start({Cube()});
    AwaitModel();
    Stop();
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(Starting, AModelThatCannotBeLoadedIsLoggedAndTheEditorGoesOn)
{
    WriteTestFile(folder / "broken.stl", "This is no model, though long enough to be taken for one.");
    Start({folder / "broken.stl", folder / "absent.obj"});
    AwaitButton("open_model.lua");
    // Neither path yields a model, so the view must stay mostly uncovered.
    EXPECT_LT(ModelCoverage(), 0.5);
    // A frame after the toolbar's takes each failure from the loader threads.
    AwaitFileWith("run/_log.cn", "Failed to load model: " + folder / "broken.stl");
    AwaitFileWith("run/_log.cn", "Failed to load model: " + folder / "absent.obj");
    Stop();
}

TEST_F(Starting, PackedArchivesAreEnough)
{
    FillWorkspace();
    PackWorkspace();
    Start({Cube()});
    AwaitModel();

    ClickButton("toggle_wireframe.lua");
    // A wireframe leaves gaps between its lines, so the coverage drops although the model stays
    // loaded.
    Await("the wireframe", [&] { return ModelCoverage() < 0.3; });
    desktop.RequestClose();
    ClickButton("exit_confirm.lua");
    AwaitSuccess();
}

TEST_F(Closing, ARequestCanBeWithdrawnAndTheNextOneAsksAgain)
{
    Start();
    desktop.RequestClose();
    AwaitButton("exit_confirm.lua");
    ClickButton("exit_cancel.lua");
    // Without this wait, the click further down could hit the button of the withdrawn question
    // instead of the new one.
    Await("the question to go", [&] { return !ShowsButton("exit_confirm.lua"); });

    desktop.RequestClose();
    ClickButton("exit_confirm.lua");
    AwaitSuccess();
}

TEST_F(Closing, ASecondRequestOrASignalNeedsNoAnswer)
{
    // The lambdas look up quarn through the fixture when they are called, so each acts on the
    // program that the current round has started.
    const std::function<void()> insistences[] = {
        [&] { desktop.RequestClose(); },
        [&] { quarn->Signal(SIGINT); },
        [&] { quarn->Signal(SIGTERM); },
    };
    for (const auto& insist : insistences)
    {
        Start();
        desktop.RequestClose();
        AwaitButton("exit_confirm.lua");
        insist();
        AwaitSuccess();
    }
}

// Each loader gets minutes of work between two missing files. Its complaint about the first shows that it has begun,
// and its silence about the last that it was not done.
TEST_F(Closing, LeavesWhileBothLoaderThreadsAreBusy)
{
    constexpr int kFiles = 3000;
    FillWorkspace();
    const auto writeList = [&](const char* list, const std::string& extension, const std::string& bytes) {
        WriteTestFile(workspace / ("content/slow" + extension), bytes);
        std::string text = "return { 'content/first" + extension + "',\n";
        for (int i = 0; i < kFiles; ++i)
        {
            const std::string path = "content/" + std::to_string(i) + extension;
            // Hard links give 3000 names to one set of bytes. The sheet of 150 x 150 squares takes
            // 84 + 45000 * 50 = 2250084 bytes, so real copies would fill about 6.75 GB.
            fs::create_hard_link(workspace / ("content/slow" + extension), workspace / path);
            text += "'" + path + "',\n";
        }
        WriteTestFile(workspace / list, text + "'content/last" + extension + "' }");
    };
    writeList("configs/async_models.lua", ".stl", SheetStlBytes(150, 150));
    writeList("configs/materials_list.lua", ".mat", "for i = 1, 10000000 do end return { name = 'slow' }");
    WriteTestFile(workspace / "configs/materials_loader.lua", "return {}");

    Start();
    AwaitOutput("first.stl");
    AwaitOutput("first.mat");
    Stop();
    EXPECT_THAT(Output(), Not(HasSubstr("content/last")));
}

} // namespace
