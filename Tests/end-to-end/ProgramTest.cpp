/*
 * Runs the program as a child process and watches it from outside, through its output, files, exit
 * status and pixels. Launch() puts a new process into `quarn`, and the waits go through Await(),
 * which ends in Fail() when the program exits or time runs out first. Await(), Stop() and
 * Complaints() use `quarn` unchecked, so a launch has to come before them. Buttons are looked up
 * in the layout file at each call, so a layout that the program has saved counts at once.
 */
#include "ProgramTest.h"

#include "EditorPlaces.h"
#include "Eventually.h"
#include "support/ArchiveBuilder.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kLayoutFile = "scripts/ui_panel.lua";

Point ToPoint(const lua::Value& table)
{
    // Lua arrays count from 1.
    return {table[1].ToInt(), table[2].ToInt()};
}

Color ToColor(const lua::Value& table)
{
    return {table[1].ToNumber(), table[2].ToNumber(), table[3].ToNumber()};
}

bool LooksLike(Color a, Color b)
{
    // Leaves room for rounding: one channel may be off by 5 of 255 (0.0196), but not by 6
    // (0.0235).
    return glm::distance(a, b) < 0.02f;
}

} // namespace

void ProgramTest::FillWorkspace() const
{
    // Clears what an earlier run or PackWorkspace() left, which a copy alone would keep.
    fs::remove_all(workspace);
    fs::copy(SourcePath("Workspace"), workspace, fs::copy_options::recursive);
}

void ProgramTest::PackWorkspace() const
{
    for (const std::string name : {"configs", "scripts", "content"})
    {
        ArchiveBuilder().AddFolder(workspace / name).Write(workspace / (name + ".qdata"));
        // With the folder gone, the archive is the only source left in the workspace.
        fs::remove_all(workspace / name);
    }
}

std::string ProgramTest::Cube() const
{
    // Lies beside the workspace, not in it, so FillWorkspace() does not delete it.
    WriteTestFile(folder / "cube.obj", "v 0 0 0\nv 9 0 0\nv 9 9 0\nv 0 9 0\nv 0 0 9\nv 9 0 9\nv 9 9 9\nv 0 9 9\n"
                                       "f 4 3 2 1\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n");
    return folder / "cube.obj";
}

void ProgramTest::Launch(const Words& arguments, const Words& environment)
{
    // The software renderer would start a thread for every core, in each of the tests that run side by side.
    Words command = {"env", desktop.Variable(), "LP_NUM_THREADS=2", "env"};
    // These words follow a second `env`, so they may begin with its options. After the assignments
    // of the first, an option would be taken for the command.
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {QUARN_PROGRAM, "--workspace", workspace.string()});
    command.insert(command.end(), arguments.begin(), arguments.end());
    quarn.emplace(std::move(command));
}

void ProgramTest::Start(const Words& arguments)
{
    // The bottom right pixel is black while no window covers the desktop.
    const auto isBlank = [&] { return desktop.Pixel(Desktop::kSize - 1) == Color(0.0f); };
    // The last window has to go first, or its pixels would pass for the new program's first frame.
    // Await() cannot be used here, as `quarn` may still be empty.
    if (!Eventually(isBlank))
        Fail("The last window is still there");
    Launch(arguments);
    Await("the first frame", std::not_fn(isBlank));
}

void ProgramTest::Await(const std::string& what, const std::function<bool()>& condition)
{
    bool met = false;
    const auto isDecided = [&] {
        // Polled before the condition is checked: if the program has ended, the condition still
        // gets one look at all it left behind. The other way round, output printed just before the
        // exit could be missed.
        const bool hadEnded = quarn->Poll().has_value();
        met = condition();
        return met || hadEnded;
    };
    // Eventually() also returns true when the program has ended, so `met` tells the two cases
    // apart.
    if (!Eventually(isDecided) || !met)
        Fail("Waited in vain for " + what);
}

void ProgramTest::AwaitOutput(const std::string& text)
{
    Await("the output \"" + text + '"', [&] { return Output().find(text) != std::string::npos; });
}

void ProgramTest::AwaitFileWith(const fs::path& file, const std::string& text)
{
    Await('"' + text + "\" in " + file.string(),
          [&] { return ReadTestFile(workspace / file).find(text) != std::string::npos; });
}

void ProgramTest::AwaitChangeAt(Point point, const std::function<void()>& action)
{
    // Taken before the action, which may already have changed the pixel when it returns.
    const Color before = desktop.Pixel(point);
    action();
    Await("a change at " + std::to_string(point.x) + ", " + std::to_string(point.y),
          [&] { return desktop.Pixel(point) != before; });
}

int ProgramTest::AwaitExit()
{
    Await("the program to end", [&] { return quarn->Poll().has_value(); });
    return quarn->Wait().status;
}

void ProgramTest::AwaitSuccess()
{
    if (AwaitExit() != EXIT_SUCCESS)
        Fail("The program failed");
}

std::string ProgramTest::AwaitRefusal()
{
    const int status = AwaitExit();
    const Words lines = Complaints();
    const auto explanation = std::ranges::find_if(lines, [](auto& line) { return line.starts_with("quarn: "); });
    // The distance is 1 only if the first "quarn: " line is also the last line. Without such a
    // line it is 0, and with one more line after it, such as a sanitizer's, at least 2.
    if ((status != 1 && status != 2) || lines.end() - explanation != 1)
        Fail("The program did not end on one line of explanation");
    return *explanation;
}

void ProgramTest::Stop()
{
    quarn->Signal(SIGTERM);
    AwaitSuccess();
}

std::string ProgramTest::Output() const
{
    return quarn ? quarn->Out() + quarn->Err() : "";
}

ProgramTest::Words ProgramTest::Complaints() const
{
    Words lines;
    std::istringstream err(quarn->Err());
    for (std::string line; std::getline(err, line);)
        if (!line.starts_with("STRING: "))
            lines.push_back(line);
    return lines;
}

ProgramTest::Button ProgramTest::FindButton(const std::string& script)
{
    // A workspace without a layout file of its own has the default one in an archive.
    const fs::path layout = (fs::exists(workspace / kLayoutFile) ? workspace : SourcePath("Workspace")) / kLayoutFile;
    lua::State state({lua::Library::Base, lua::Library::Table});
    if (const lua::Result run = state.RunFile(layout.string()); !run)
        Fail(run.error);

    for (const lua::Value& panel : state.Global("panels").Tables())
        for (const lua::Value& element : panel["elements"].Tables())
        {
            // If several buttons run the same script, the first in the file is taken.
            if (element["script"].ToText() != script)
                continue;
            constexpr int kInset = 6;
            // An element's position counts from its panel's corner. A panel at 20, 40 with a
            // button at 10, 5 of size 100 x 30 gives the corner 30, 45, the center 80, 60 and the
            // left end 36, 60.
            const Point corner = ToPoint(panel["position"]) + ToPoint(element["position"]);
            const Point size = ToPoint(element["size"]);
            return {.center = corner + size / 2,
                    .leftEnd = corner + Point(kInset, size.y / 2),
                    .color = ToColor(element["style"]["bgColor"]),
                    .hoverColor = ToColor(element["style"]["hoverColor"])};
        }
    Fail("No button runs " + script);
}

void ProgramTest::ClickButton(const std::string& script)
{
    // A click sent before the button is drawn would miss it.
    AwaitButton(script);
    desktop.Click(FindButton(script).center);
}

bool ProgramTest::ShowsButton(const std::string& script)
{
    const Button button = FindButton(script);
    const Color shown = desktop.Pixel(button.leftEnd);
    // The pointer may rest on the button, which then has its hover color.
    return LooksLike(shown, button.color) || LooksLike(shown, button.hoverColor);
}

void ProgramTest::AwaitButton(const std::string& script)
{
    Await("the button of " + script, [&] { return ShowsButton(script); });
}

double ProgramTest::ModelCoverage() const
{
    constexpr Point kMiddle{120, 120};
    // The middle 120 x 120 pixels, from 580, 300 on: 14400 in all.
    const std::vector<Color> pixels = desktop.Pixels((Desktop::kSize - kMiddle) / 2, kMiddle);
    const auto lit = std::ranges::count_if(pixels, [](Color pixel) { return pixel.r > 0.3f; });
    return static_cast<double>(lit) / static_cast<double>(pixels.size());
}

void ProgramTest::AwaitModel()
{
    // More than 13680 of the 14400 pixels have to be lit, so the model must fill the middle of the
    // window.
    Await("the model to be drawn", [&] { return ModelCoverage() > 0.95; });
}

void ProgramTest::OpenContentBrowser()
{
    desktop.Press("ctrl+e");
    AwaitOutput("EnableDebugMode: ON");
    // The key is still down on return, and the caller has to release it.
    AwaitChangeAt(BrowserPlace::kTopEdge, [&] { desktop.Hold("super"); });
}

void ProgramTest::DoubleClickTile(const std::string& name)
{
    // The search narrows the tiles, so that the wanted one is the first, whose place is known.
    desktop.Enter(BrowserPlace::kSearch, name);
    // Stopped, the program gets both clicks at once, even when it needs longer for a frame than a double click may
    // take.
    quarn->Signal(SIGSTOP);
    desktop.DoubleClick(BrowserPlace::kFirstTile);
    quarn->Signal(SIGCONT);
}

void ProgramTest::OpenInNodeEditor(const fs::path& file)
{
    OpenContentBrowser();
    // Once it is pointed at, the drawer stays out without the key.
    desktop.Click(BrowserPlace::kSearch);
    desktop.Release("super");
    AwaitChangeAt(NodeEditorPlace::kBackground, [&] {
        // A path iterates by its parts: "scripts/graphs/hello.graph.lua" opens two folders and
        // then the file.
        for (const fs::path& name : file)
            DoubleClickTile(name.string());
    });
}

void ProgramTest::Fail(const std::string& reason)
{
    // Start() can fail before anything was launched, and then there is no process to ask.
    const std::optional<ChildProcess::Ending> ending = quarn ? quarn->Poll() : std::nullopt;
    throw std::runtime_error(reason + (ending ? "; exit status " + std::to_string(ending->status) : "") +
                             ". It printed:\n" + Output());
}
