#include "commands/qDesktopOpening.h"
#include "support/editor/EditorTest.h"
#include "support/editor/ToastRecorder.h"

#include <cstdlib>
#include <thread>

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// Stands in for the desktop's opener, which here has no program to start.
class DesktopOpening : public EditorTest
{
protected:
    DesktopOpening()
    {
        const std::filesystem::path opener = std::filesystem::absolute("bin/xdg-open");
        std::filesystem::create_directory("bin");
        WriteTestFile(opener.string(), "#!/bin/sh\necho \"no method available for opening '$1'\" >&2\nexit 3\n");
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        setenv("PATH", opener.parent_path().c_str(), 1);
    }

    ~DesktopOpening() override { setenv("PATH", m_previousPath.c_str(), 1); }

    /// Frames go on while the opening is watched, and the toast comes in one of them.
    void WaitForOpenings()
    {
        constexpr int kEnoughFrames = 1000; // Past the watch of a few seconds; it ends within a few hundredths.
        for (int frame = 0; frame < kEnoughFrames && IsAnyOpeningPending(); ++frame)
        {
            ToastFailedOpenings();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ToastFailedOpenings();
    }

    ToastRecorder toasts;

private:
    std::string m_previousPath = std::getenv("PATH");
};

TEST_F(DesktopOpening, AFileThatNoProgramOpensIsToastedWithTheReason)
{
    WriteTestFile("scripts/a.lua", "");
    OpenInDesktopProgram("scripts/a.lua");
    WaitForOpenings();
    const std::string expected = "Cannot open scripts/a.lua: no program is set up to open it";
    EXPECT_THAT(toasts.texts, ElementsAre(expected));
    EXPECT_THAT(output.TakeErr(), HasSubstr(expected));
}

} // namespace
