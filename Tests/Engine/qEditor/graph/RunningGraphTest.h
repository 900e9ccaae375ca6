#pragma once

#include "graph/qInterpreter.h"
#include "registry/qAutoFunction.h"
#include "registry/qPrimitives.h"
#include "support/editor/EditorTest.h"

/// A graph, short ways to build it, and functions for it to call. "Note" adds its argument to `notes`; "Hook" calls
/// `hook`.
class RunningGraphTest : public EditorTest
{
protected:
    RunningGraphTest()
    {
        AutoFunctionN<std::string>("Note", [this](std::string text) { notes.push_back(std::move(text)); }, {"text"},
                                   {typeid(std::string).name()});
        AutoFunctionN<>("Hook", [this] { hook(); }, {}, {});
        AutoFunctionAny("Plus", &ADD, {"A", "B"});
        AutoFunctionAny("Times", &MUL, {"A", "B"});
        AutoFunctionAny("Below", &LESS, {"A", "B"});
    }

    int Add(NodeType type, std::initializer_list<std::pair<const char*, const char*>> properties = {})
    {
        Node& node = graph.CreateNode(type, {});
        for (const auto& [key, value] : properties)
            node.set_property(key, value);
        return node.id;
    }

    /// A Variable node with a name of its own.
    int Constant(const std::string& type, const std::string& value)
    {
        return graph.CreateVariableNode("constant" + std::to_string(graph.nextNodeId), type, value, {});
    }

    /// A call whose parameters are fed, in order, by the first output of each of `sources`.
    int Call(const std::string& function, std::initializer_list<int> sources = {})
    {
        const int call = graph.CreateNodeFromAutoFunction(function, {});
        std::size_t pin = 1;
        for (const int source : sources)
            Feed(source, call, At(call).inputs.at(pin++).name);
        return call;
    }

    int Note(const std::string& text) { return Call("Note", {Constant("string", text)}); }

    /// Notes what one output of a node gives.
    int NoteOutput(int source, const std::string& port)
    {
        const int note = Call("Note");
        graph.CreateLink(source, port, note, "text");
        return note;
    }

    void Feed(int source, int target, const std::string& pin)
    {
        graph.CreateLink(source, At(source).outputs.at(0).name, target, pin);
    }

    /// Links each node to the next by execution and returns the first.
    int Chain(std::initializer_list<int> ids)
    {
        for (const int* id = ids.begin(); id + 1 != ids.end(); ++id)
            graph.CreateLink(*id, FlowPort(At(*id)), id[1], "exec");
        return *ids.begin();
    }

    Node& At(int id) { return *graph.GetNodeById(id); }
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    NodeGraphExecutor graph;
    std::vector<std::string> notes;
    std::function<void()> hook;

private:
    static const char* FlowPort(const Node& node)
    {
        for (const char* port : {"then0", "then"})
            if (std::ranges::count(node.outputs, port, &Port::name) > 0)
                return port;
        return "exec";
    }
};
