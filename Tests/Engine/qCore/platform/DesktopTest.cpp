/*
 * Runs the file dialogs and the file opener as real child processes, with scripts found through
 * PATH answering for zenity and xdg-open. A script's output and exit status play the user's
 * choice, and the arguments it records show how it was called. The opener tests also check that no
 * child process is left behind.
 */
#include "../CoreTest.h"
#include "platform/qDesktop.h"
#include "qText.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

using namespace testing;

namespace
{
/// Puts shell scripts in place of the desktop's programs. Each writes its arguments to the file "arguments".
class Desktop : public CoreTest
{
protected:
    // PATH holds this folder alone, so a program that was not installed here is missing. The
    // environment outlives the test, hence the restoring destructor.
    Desktop() { setenv("PATH", (dir / "bin").c_str(), 1); }
    ~Desktop() override { setenv("PATH", m_previousPath.c_str(), 1); }

    void Install(const std::string& program, const std::string& script)
    {
        const std::string path = dir / ("bin/" + program);
        // The shell repeats the format for each argument, ending each with ";", and does so before
        // the script's own part, so even a failing script records them.
        WriteTestFile(path, "#!/bin/sh\nprintf '%s;' \"$@\" > arguments\n" + script);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    static std::vector<std::string> Arguments() { return SplitList(ReadTestFile("arguments"), ';'); }

private:
    // Members are initialised before the constructor's body runs, so this still sees the old PATH.
    std::string m_previousPath = std::getenv("PATH");
};

TEST_F(Desktop, OpenDialogsGiveTheChosenPaths)
{
    // The "|" in the first path shows that it is not taken for a separator; paths are split at
    // line ends only.
    Install("zenity", "echo '/a b|c.stl'; echo /d.obj");
    EXPECT_EQ(OpenFileDialog("", nullptr), "/a b|c.stl");
    EXPECT_THAT(Arguments(),
                AllOf(Contains("--title=Choose a model"), Contains(HasSubstr("*.stl *.obj *.ply *.fbx *.dae")),
                      Contains("--file-filter=All Files | *")));
    EXPECT_THAT(OpenFileDialogMulti("", nullptr), ElementsAre("/a b|c.stl", "/d.obj"));
    EXPECT_THAT(Arguments(), IsSupersetOf({"--title=Choose models", "--multiple", "--separator=\n"}));
}

TEST_F(Desktop, CancellingIsSilentAndAMissingDialogProgramIsNot)
{
    std::string problem;
    EXPECT_EQ(OpenFileDialog("", nullptr, &problem), "");
    EXPECT_THAT(output.TakeErr(), HasSubstr("Cannot start zenity"));
    EXPECT_THAT(problem, HasSubstr("Cannot start zenity"));

    // Cancelling and failing both return an empty path; only the problem text tells them apart.
    Install("zenity", "exit 1");
    problem.clear();
    EXPECT_EQ(SaveFileDialog("stl", "model", nullptr, &problem), "");
    EXPECT_EQ(output.TakeErr(), "");
    EXPECT_EQ(problem, "");
}

TEST_F(Desktop, SavingAddsTheExtensionButNeverOverwritesUnasked)
{
    // The answer depends on the name proposed: "model.stl" gets "part", "part.stl" gets
    // "other.obj".
    Install("zenity", "case \"$*\" in *--filename=part.stl*) echo other.obj;; *) echo part;; esac");
    EXPECT_EQ(SaveFileDialog("stl", "model", nullptr), "part.stl");
    EXPECT_THAT(Arguments(), IsSupersetOf({"--save", "--confirm-overwrite", "--filename=model.stl"}));

    // The dialog confirmed only "part", not the name with the extension added. As "part.stl" now
    // exists, the user is asked again with that name proposed.
    WriteTestFile("part.stl", "precious");
    EXPECT_EQ(SaveFileDialog(".stl", "model", nullptr), "other.obj");
}

TEST_F(Desktop, AFileOpensByItsAbsolutePathWithoutAWaitOrAZombie)
{
    // The program blocks on this pipe until the test reads it, so a call that waited for it would never return.
    ASSERT_EQ(mkfifo("arguments", S_IRWXU), 0);
    Install("xdg-open", "");
    OpenInNotepadPlusPlus("-a $(b).lua");
    // With -1 there is no child at all; a running one would give 0 and a zombie its process id.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_THAT(Arguments(), ElementsAre(std::filesystem::absolute("-a $(b).lua").string()));
}

TEST_F(Desktop, AnOpeningThatFailsSaysWhyAndOneThatGoesOnIsNotWaitedFor)
{
    const struct
    {
        const char* script; ///< Of the opener; none when it is missing.
        const char* reason;
    } cases[] = {
        {nullptr, "xdg-open cannot be started"},
        {"exit 3", "no program is set up to open it"},
        {"exit 4", "the program that opens it failed"},
        {"exit 9", "xdg-open failed with status 9"},
        {"exit 0", ""},
        {"/bin/sleep 0.3", ""},
    };
    // The missing opener must come first, since later cases install one. The last script outlives
    // the 100 ms wait, which counts as success.
    for (const auto& [script, reason] : cases)
    {
        if (script)
            Install("xdg-open", script);
        EXPECT_EQ(OpenWithDesktopProgram("a b.lua", std::chrono::milliseconds(100)), reason) << script;
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << script;
    }
    EXPECT_THAT(Arguments(), ElementsAre(std::filesystem::absolute("a b.lua").string()));
}
} // namespace
