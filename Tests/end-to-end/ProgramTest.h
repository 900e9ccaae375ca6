#pragma once

#include "Desktop.h"
#include "qLua.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The real `quarn` on a desktop of its own.
///
/// Whatever waits here throws, with all that the program printed, when it waited in vain. A sanitizer's report changes
/// the exit status and comes last on standard error, so neither `AwaitSuccess` nor `AwaitRefusal` lets one pass.
class ProgramTest : public testing::Test
{
protected:
    using Words = std::vector<std::string>;

    /// Copies the default workspace, for a test that changes it before the first start.
    void FillWorkspace() const;
    /// Replaces the workspace's folders by archives of them.
    void PackWorkspace() const;
    /// The path of a new model file, of a cube.
    std::string Cube() const;

    /// Starts the program in `workspace`. `environment` is what `env` takes.
    void Launch(const Words& arguments = {}, const Words& environment = {});
    /// Launches it and waits for its first frame.
    void Start(const Words& arguments = {});

    void Await(const std::string& what, const std::function<bool()>& condition);
    void AwaitOutput(const std::string& text);
    void AwaitFileWith(const std::filesystem::path& file, const std::string& text);
    /// Does `action`, and waits for something else to be drawn at `point`.
    void AwaitChangeAt(Point point, const std::function<void()>& action);

    int AwaitExit();
    void AwaitSuccess();
    /// Waits for the program to fail with one line of explanation, and gives that line.
    std::string AwaitRefusal();
    /// Ends the program with a signal, which it must survive well enough to exit with success.
    void Stop();

    /// All that the program has printed, on either stream.
    std::string Output() const;
    /// The lines on standard error that are more than the echo of a plain log text.
    Words Complaints() const;

    /// Buttons are found in the workspace's layout file, by the name of their script.
    void ClickButton(const std::string& script);
    bool ShowsButton(const std::string& script);
    void AwaitButton(const std::string& script);

    /// The share of the middle of the window that is lit surface, as against backdrop, panels and their text.
    double ModelCoverage() const;
    void AwaitModel();

    void OpenContentBrowser();
    /// Opens a file of the workspace with a double click, after walking to its folder.
    void OpenInNodeEditor(const std::filesystem::path& file);

    TempDir folder;
    const std::filesystem::path workspace = folder.Path() / "workspace";
    Desktop desktop;
    std::optional<ChildProcess> quarn;

private:
    struct Button
    {
        Point center;
        Point leftEnd; ///< Clear of the label.
        Color color;
        Color hoverColor;
    };

    Button FindButton(const std::string& script);
    void DoubleClickTile(const std::string& name);
    [[noreturn]] void Fail(const std::string& reason);
};
