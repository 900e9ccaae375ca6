/*
 * Drives the content browser through simulated mouse and keyboard input and checks the result on
 * the screen, on disk, in the log and in the node editor. The fixture draws a BrowserDrawer in
 * each frame, slides it open and keeps the pointer over it, and its helpers enter the scripts
 * folder, create items, type names and pick menu entries. Some tests swap the drawing function,
 * and some call the file functions directly. Files are reached as scripts/ through a link in the
 * working folder, or as ../scripts. One-pixel textures take the place of real images.
 */
#include "browser/qBrowserDrawer.h"
#include "browser/qBrowserIcons.h"
#include "browser/qContenBrowser.h"
#include "graph/qGraph.h"
#include "graph/qNodeEditor.h"
#include "qLogger.h"
#include "qLua.h"
#include "qText.h"
#include "qTextureBridge.h"
#include "support/editor/EditorTest.h"
#include "ui/qCanvas.h"

namespace
{

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Empties the log as it reads it, so a later call sees just the messages that came after this one.
std::string TakeLog()
{
    std::string text;
    for (const LogEntry& entry : LOG.GetLogs())
        text += entry.message + '\n';
    LOG.ClearLogs();
    return text;
}

/// Knows every image by its stem alone, as the texture service does.
struct OnePixelTextures : ITextureProvider, ITextureLoader
{
    TextureRawData GetTextureByName(const std::string& name) override
    {
        return HasTexture(name) ? TextureRawData{&pixel, 1, 1, 1} : TextureRawData{};
    }
    void FreeTextureData(unsigned char*) override {}
    // True for a bare stem such as "node", false for a name that still has its folder or
    // extension.
    bool HasTexture(const std::string& name) const override { return name == FileStem(name); }
    // Counting up before returning gives ids that start at 1, so none is mistaken for the texture
    // id 0, and uploads doubles as the number of calls.
    unsigned int UploadTexture(unsigned char*, int, int, int) override { return ++uploads; }

    unsigned char pixel = 0;
    unsigned int uploads = 0;
};

struct ContentBrowserTest : EditorTest
{
    ContentBrowserTest()
    {
        fs::copy(SourcePath("Workspace/content/textures"), "../content/textures", fs::copy_options::recursive);
        SetTextureProvider(&textures);
        SRV_TEXTURE::SetTextureLoader(&textures);
        driver.SetDraw([this] { drawer.Draw(driver.ui(), 300.0f, {}); });
        // Holding the key brings the drawer in. The pointer has to be over it before the key is
        // released, or nothing would keep it open.
        driver.KeyDown(UIKey::LeftSuper);
        driver.Frames(60);
        driver.MoveMouse(kEmptySpot);
        driver.KeyUp(UIKey::LeftSuper);
    }

    ~ContentBrowserTest() override
    {
        // The globals point at the textures member, which is destroyed right after this body, so
        // they have to let go of it here.
        SetTextureProvider(nullptr);
        SRV_TEXTURE::SetTextureLoader(nullptr);
        // The cache outlives a test. An icon left in it would not be uploaded again, and the
        // upload count of the next test would be wrong.
        SRV_TEXTURE::loadedTextures.clear();
    }

    /// A folder of the root is listed twice: in the tree, then as a tile.
    void EnterScripts()
    {
        // Index 1 picks the second match, the tile. Index 0 would be the entry in the tree.
        driver.DoubleClick("scripts", 1);
        driver.Frames(2);
    }

    void Create(std::string_view entry)
    {
        driver.ClickAt(kEmptySpot, kMouseRight);
        driver.Click(entry);
    }

    /// Types without clicking: the field must have taken the keyboard by itself.
    void GiveName(std::string_view name)
    {
        // Gives the name field time to appear and take the focus before the first character is
        // typed.
        driver.Frames(3);
        driver.Type(name);
        driver.Tap(UIKey::Enter);
        driver.Frames(2);
    }

    void Choose(std::string_view tile, std::string_view entry)
    {
        driver.Frame();
        driver.RightClick(tile);
        driver.Click(entry);
    }

    const ImVec2 kEmptySpot{1100, 680};
    OnePixelTextures textures;
    BrowserDrawer drawer;
};

TEST_F(ContentBrowserTest, ItStaysWhilePointedAtOrUsedAndThenSlidesAway)
{
    driver.Frames(120);
    // The drawer is 300 high and its top rests at 420, so its bottom edge is at 720.
    EXPECT_EQ(driver.RectOf("Content Browser").min.y, 420.0f);

    driver.ClickAt(kEmptySpot, kMouseRight);
    // The pointer is now well above the drawer, so the open menu alone keeps it in place.
    driver.MoveMouse({600, 100});
    driver.Frames(120);
    EXPECT_TRUE(driver.Has("Folder"));

    driver.ClickAt({600, 100});
    driver.Frames(120);
    EXPECT_FALSE(driver.Has("Content Browser"));

    // 716 is just above the bottom edge at 720, which is enough to bring the drawer back.
    driver.MoveMouse({600, 716});
    driver.Frames(120);
    EXPECT_TRUE(driver.Has("Content Browser"));
}

TEST_F(ContentBrowserTest, ANameTypedForANewItemReplacesTheProposedOneEveryTime)
{
    EnterScripts();
    for (const char* name : {"one.lua", "two.lua"})
    {
        Create("Script (.lua)");
        GiveName(name);
        // remove returns true only if the file was there, so it checks the exact name. A proposed
        // name that was not replaced would leave its own letters in it.
        EXPECT_TRUE(fs::remove(fs::path("../scripts") / name)) << name;
    }
}

TEST_F(ContentBrowserTest, ItNeedsDebugModeAndSlowFramesDoNotThrowItPastItsPlace)
{
    driver.SetDraw([] { g_contenBrowser.Draw({1.0f, 1.5f}, {}, {}); });
    // With half a second per frame, a slide that is not limited to its end would overshoot 420.
    driver.SetTimeStep(0.5f);
    driver.KeyDown(UIKey::LeftSuper);
    EXPECT_FALSE(driver.Has("Content Browser"));
    *Var::debugMode = true;
    driver.Frames(3);
    EXPECT_EQ(driver.RectOf("Content Browser").min.y, 420.0f);
}

TEST_F(ContentBrowserTest, EachKindHasAnIconThatIsUploadedOnce)
{
    EXPECT_FALSE(driver.Has("??"));
    // The root shows several folders, and they share a single uploaded icon.
    EXPECT_EQ(textures.uploads, 1u);

    // The compound endings also end in .lua, so they have to be recognised before the plain
    // script. A.LUA and a.Ply show that case does not matter.
    const std::pair<std::string, std::string> kIcons[] = {
        {"a.graph_vars.lua", "config"}, {"a.graph.lua", "node"}, {"A.LUA", "script"}, {"a.vs", "shader_v"},
        {"a.frag", "shader_f"},         {"a.Ply", "stl"},        {"a.glb", "model"},  {"a.jpeg", "info"},
    };
    for (const auto& [name, icon] : kIcons)
    {
        const std::string path = BrowserIconPath({.name = name});
        EXPECT_EQ(FileStem(path), icon);
        EXPECT_NE(BrowserIconTexture(path), nullptr) << name;
        EXPECT_TRUE(SRV_TEXTURE::loadedTextures.contains(path));
    }
    // The provider knows the bare name "missing", so the null result has to come from the absent
    // file.
    EXPECT_EQ(BrowserIconTexture("../content/missing.png"), nullptr);
}

TEST_F(ContentBrowserTest, TilesAreFilteredAndLongNamesAreCutBetweenCharacters)
{
    for (const std::string name : {"Alpha.lua", "alpha.cfg", "alpha.txt", "жжжжжжжжжжжжжжжжжжжж.lua"})
        WriteTestFile("scripts/" + name, "");
    driver.Click("scripts", 0);
    // The letter takes two bytes in UTF-8. A cut inside one would leave half a letter before the
    // dots, and the pattern has to match the whole text.
    EXPECT_THAT(driver.Texts(), testing::Contains(testing::MatchesRegex("(ж)+\\.\\.\\.")));

    driver.Fill("##search", "alp");
    EXPECT_TRUE(driver.Has("alpha.cfg"));
    // The search respects case, which drops Alpha.lua. alpha.txt contains the searched text and is
    // still left out, so its kind is not listed.
    EXPECT_FALSE(driver.Has("Alpha.lua") || driver.Has("alpha.txt"));
    driver.Click("Back");
    EXPECT_EQ(driver.Texts().front(), "..");
}

TEST_F(ContentBrowserTest, NewFilesAndFoldersAreNamedOnTheirTiles)
{
    EnterScripts();
    Create("Script (.lua)");
    GiveName("мій скрипт.lua");
    // Running the new file shows that its first line is a valid comment in Lua, and that a name
    // with a space and Cyrillic letters can be opened.
    EXPECT_TRUE(lua::State().RunFile("scripts/мій скрипт.lua"));
    EXPECT_THAT(ReadTestFile("scripts/мій скрипт.lua"), HasSubstr("Created via Content Browser\n"));
    Create("Shader (.glsl)");
    GiveName("a.glsl");
    EXPECT_EQ(ReadTestFile("scripts/a.glsl"), "// Created via Content Browser\n");
    Create("Folder");
    GiveName("нова тека");
    EXPECT_TRUE(fs::is_directory("scripts/нова тека"));
    EXPECT_FALSE(driver.Has("##rename"));

    // A file with this name is already there. Its text must survive both the creation and the name
    // typed afterwards.
    WriteTestFile("scripts/new_item.cfg", "mine");
    Create("Config (.cfg)");
    GiveName("new_item.cfg");
    EXPECT_EQ(ReadTestFile("scripts/new_item.cfg"), "mine");
    EXPECT_FALSE(driver.Has("##rename"));
}

TEST_F(ContentBrowserTest, TheItemMenuRenamesWithoutReplacingAndDeletes)
{
    WriteTestFile("scripts/a.lua", "A");
    WriteTestFile("scripts/b.lua", "B");
    EnterScripts();
    Choose("a.lua", "Rename");
    GiveName("b.lua");
    EXPECT_THAT(TakeLog(), HasSubstr("File already exists: b.lua"));
    driver.Tap(UIKey::LeftCtrl, UIKey::A); // The refused name is still there to be mended.
    GiveName("в г.lua");
    // Read together, "BA" means that b.lua kept its own text and the text of a.lua moved to the
    // new name.
    EXPECT_EQ(ReadTestFile("scripts/b.lua") + ReadTestFile("scripts/в г.lua"), "BA");

    Choose("в г.lua", "Copy Script Reference");
    EXPECT_EQ(g_canvasUI.copiedScriptReference, "в г.lua");
    Choose("в г.lua", "Delete File");
    EXPECT_FALSE(fs::exists("scripts/в г.lua"));
}

TEST_F(ContentBrowserTest, ADoubleClickOpensAScriptInTheNodeEditor)
{
    fs::copy(SourcePath("Workspace/scripts/graphs/hello.graph.lua"), "../scripts");
    WriteTestFile("scripts/LOUD.LUA", "");
    EnterScripts();
    driver.DoubleClick("LOUD.LUA");
    // The empty script leaves the node editor closed, so the change below is the work of the graph
    // file.
    EXPECT_FALSE(*Var::showNodeEditor);
    driver.DoubleClick("hello.graph.lua");
    EXPECT_TRUE(*Var::showNodeEditor);
    EXPECT_FALSE(g_editorGraph.nodes.empty());
}

TEST_F(ContentBrowserTest, ADoubleClickOnAnotherGraphAsksBeforeUnsavedChangesAreLost)
{
    // The node editor has to be drawn as well, because the question with its Discard button would
    // not appear from the drawer alone.
    driver.SetDraw([this] {
        drawer.Draw(driver.ui(), 300.0f, {});
        DrawNodeEditor(g_editorGraph, false);
    });
    fs::copy(SourcePath("Workspace/scripts/graphs/hello.graph.lua"), "../scripts");
    WriteTestFile("scripts/a.lua", "function BuildGraph(ctx) ctx:CreateTickNode(ImVec2(0, 0)) end");
    EnterScripts();
    driver.DoubleClick("a.lua");
    // Adds a node directly to the open graph, which makes it differ from its file.
    g_editorGraph.CreateNode(NodeType::Timer, {});

    driver.DoubleClick("hello.graph.lua");
    // The old path shows that the second graph is not loaded until the question is answered.
    EXPECT_EQ(g_editorGraph.graphFilePath, "../scripts/a.lua");
    driver.Click("Discard");
    EXPECT_EQ(g_editorGraph.graphFilePath, "../scripts/hello.graph.lua");
}

TEST_F(ContentBrowserTest, ARenamedGraphTakesItsVariablesFileAlongAndStaysOpen)
{
    WriteTestFile("scripts/hello.graph.lua", "graph = { nodes = {}, links = {} }");
    WriteTestFile("scripts/hello.graph_vars.lua", "variables = {}\n");
    WriteTestFile("scripts/taken.graph_vars.lua", "taken");
    OpenGraphFile("../scripts/hello.graph.lua");
    EnterScripts();

    Choose("hello.graph.lua", "Rename");
    driver.Tap(UIKey::LeftCtrl, UIKey::A);
    GiveName("taken.graph.lua");
    // The graph's new name is free, but that of its variables file is not, and this is enough to
    // refuse the whole rename.
    EXPECT_THAT(TakeLog(), HasSubstr("File already exists: taken.graph_vars.lua"));
    driver.Tap(UIKey::LeftCtrl, UIKey::A);
    GiveName("greet.graph.lua");

    // The variables moved along unchanged, and the file that was in the way kept its text.
    EXPECT_EQ(ReadTestFile("scripts/greet.graph_vars.lua") + ReadTestFile("scripts/taken.graph_vars.lua"),
              "variables = {}\ntaken");
    EXPECT_FALSE(fs::exists("scripts/hello.graph_vars.lua") || fs::exists("scripts/hello.graph.lua"));
    EXPECT_EQ(g_editorGraph.graphFilePath, "../scripts/greet.graph.lua");
    EXPECT_STREQ(g_editorGraph.scriptNameBuffer, "greet.graph.lua");
}

TEST_F(ContentBrowserTest, ALinkIsRenamedAndDeletedItselfAndIsNeverWrittenThrough)
{
    WriteTestFile("scripts/kept.lua", "kept");
    // scripts in the working folder is a link. From here on the real folder is reached as
    // ../scripts.
    EXPECT_TRUE(RenameBrowserItem("../run/scripts", "link"));
    DeleteBrowserItem("../run/link");
    EXPECT_FALSE(fs::is_symlink("scripts") || fs::is_symlink("link"));

    // The target does not exist, so a check that follows links would call the name free. Creating
    // a file there would then write "nowhere", and a rename would replace the link.
    fs::create_symlink("nowhere", "../scripts/new_item.lua");
    EXPECT_TRUE(CreateBrowserItem("../scripts", ".lua"));
    EXPECT_FALSE(fs::exists("../scripts/nowhere"));
    EXPECT_FALSE(RenameBrowserItem("../scripts/kept.lua", "new_item.lua"));
    EXPECT_EQ(ReadTestFile("../scripts/kept.lua"), "kept");
}

TEST_F(ContentBrowserTest, ARenameNeverMovesAnItemOutOfItsFolder)
{
    WriteTestFile("scripts/a.glsl", "A");
    EnterScripts();
    // Covers both kinds of slash, a path into a subfolder and the two special folder names.
    for (const char* name : {"../../x.glsl", "..", ".", "sub/x.glsl", "..\\x.glsl"})
    {
        Choose("a.glsl", "Rename");
        driver.Tap(UIKey::LeftCtrl, UIKey::A);
        GiveName(name);
        EXPECT_THAT(TakeLog(), HasSubstr(std::string("Invalid name: ") + name));
        EXPECT_TRUE(driver.Has("##rename")) << name; // Kept open, for the name to be mended.
        // Closes the field that the refusal left open, so that the next round can start from the
        // menu again.
        driver.Tap(UIKey::Escape);
        driver.Frames(2);
    }
    // The file is still where it was, so no name took it anywhere. Whether something lies above the test's own
    // folder is another process's business.
    EXPECT_EQ(ReadTestFile("scripts/a.glsl"), "A");
}

TEST_F(ContentBrowserTest, FailuresAreLoggedWithTheirReasonAndAFailedListingOnlyOnce)
{
    // The folder holds the textures copied by the fixture, so the deletion fails and leaves it
    // alone.
    DeleteBrowserItem("../content");
    EXPECT_THAT(TakeLog(), HasSubstr("Error deleting ../content: Directory not empty"));
    EXPECT_FALSE(RenameBrowserItem("../missing", "such"));
    EXPECT_THAT(TakeLog(), HasSubstr("Error renaming file: No such file"));

    EnterScripts();
    // Takes away the folder that is being shown, so the next listing and both creations have to
    // fail.
    fs::remove("../scripts");
    driver.Frame();
    EXPECT_THAT(TakeLog(), HasSubstr("Error listing ../scripts: No such file"));
    for (const char* entry : {"Folder", "Shader (.glsl)"})
    {
        Create(entry);
        // The listing error was taken from the log above. The folder is still missing, yet the
        // error must not be logged again while further frames are drawn.
        EXPECT_THAT(TakeLog(), AllOf(HasSubstr("Error creating ../scripts/new_item"), Not(HasSubstr("listing"))));
    }
}

} // namespace
