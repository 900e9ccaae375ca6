#include "ProgramTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class Refusing : public ProgramTest
{
protected:
    void ExpectOnlyALineAbout(const std::string& cause)
    {
        AwaitRefusal();
        EXPECT_THAT(Complaints(), ElementsAre(HasSubstr(cause)));
    }

    /// Runs `change` on the entry `v` of that variable in a fresh workspace.
    void ChangeVariable(const std::string& name, const std::string& change)
    {
        FillWorkspace();
        const auto file = workspace / "configs/vars.lua";
        WriteTestFile(file, ReadTestFile(file) + "for i = 1, #variables do local v = variables[i] if v.name == '" +
                                name + "' then " + change + " end end");
    }
};

TEST_F(Refusing, ABadArgumentBeforeAnythingIsWritten)
{
    Launch({"--quit-after", "soon"});
    ExpectOnlyALineAbout("'soon'");
    EXPECT_FALSE(std::filesystem::exists(workspace));
}

TEST_F(Refusing, AnUnusableWorkspace)
{
    WriteTestFile(workspace, "a file");
    Launch();
    ExpectOnlyALineAbout(workspace.string());
}

TEST_F(Refusing, ToRunWithoutADisplay)
{
    Launch({}, {"--unset=DISPLAY"});
    ExpectOnlyALineAbout("no display");
}

TEST_F(Refusing, AnOlderOpenGL)
{
    Launch({}, {"MESA_GL_VERSION_OVERRIDE=3.2"});
    ExpectOnlyALineAbout("OpenGL 3.3");
}

// The renderer reads the first of these, and the editor the second, in the middle of a UI frame.
TEST_F(Refusing, AMissingOrMistypedVariable)
{
    for (const char* name : {"wireframe", "isShowNodeEditor"})
        for (const char* change : {"v.name = 'other'", "v.type, v.value = 'string', 'no'"})
        {
            SCOPED_TRACE(change);
            ChangeVariable(name, change);
            Launch({Cube()});
            ExpectOnlyALineAbout(name);
        }
}

} // namespace
