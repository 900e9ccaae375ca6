#pragma once

#include "RunningGraphTest.h"
#include "graph/qGraph.h"
#include "graph/qScriptRunner.h"
#include "qReporters.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// Graph scripts in the workspace, and the toasts that they cause.
class ScriptTest : public RunningGraphTest, private IToastReporter
{
protected:
    ScriptTest() { g_ToastReporter = this; }
    ~ScriptTest() override { g_ToastReporter = nullptr; }

    /// Writes a script whose `BuildGraph` is `body`, and returns its path. In `body`, `at` is a position, and
    /// `note(from, port, text)` adds a node that notes `text` when that port fires and gives the node's id.
    static std::string WriteScript(const std::string& name, const std::string& body)
    {
        const std::string path = "../scripts/" + name;
        WriteTestFile(path, R"(function BuildGraph(ctx)
            local at = ImVec2(0, 0)
            local function note(from, port, text)
                local call = ctx:CreateNodeFromAutoFunction("Note", at)
                ctx:CreateLink(from, port, call, "exec")
                ctx:CreateLink(ctx:CreateVariableNode("text " .. text, "string", text, at), "value", call, "text")
                return call
            end
            )" + body + "\nend\n");
        return path;
    }

    static void RunScript(const std::string& name) { RunLuaScript(name, "", false); }

    static std::vector<std::string> RunningNames()
    {
        std::vector<std::string> names;
        for (const auto& running : g_graphRuntime.runningScripts)
            names.push_back(running->name);
        return names;
    }

    std::vector<std::string> toasts;

private:
    void Show(const std::string& text, float) override { toasts.push_back(text); }
    void Draw() override {}
};

/// `text` with the line ends of graph files.
inline std::string WithCrLf(std::string_view text)
{
    std::string converted;
    for (const char c : text)
        converted += c == '\n' ? "\r\n" : std::string(1, c);
    return converted;
}
