#include "graph/qNodeEditor.h"

#include "graph/editor/qAddNodePopup.h"
#include "graph/editor/qGraphDocument.h"
#include "graph/editor/qGraphEditing.h"
#include "graph/editor/qNodeDrawing.h"
#include "graph/editor/qNodeEditorState.h"
#include "graph/editor/qNodeProperties.h"
#include "graph/editor/qNodesInView.h"
#include "graph/qGraph.h"
#include "graph/qInterpreter.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qNumberText.h"
#include "ui/qCanvas.h"
#include "ui/qUIScopes.h"

#include <algorithm>

namespace
{

constexpr char kTitle[] = "Node Editor";
constexpr char kAddNodePopup[] = "AddNodePopup";
constexpr ImU32 kWindowColor = IM_COL32(20, 20, 20, 255);
constexpr ImGuiWindowFlags kWindowFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse;
const ImVec2 kShareOfDisplay{0.92f, 0.9f};
const ImVec2 kEntryNoteOffset{10.0f, -20.0f};

// At a UI scale of 1
constexpr float kTitleBarHeight = 30.0f;
constexpr float kScriptNameWidth = 300.0f;
constexpr float kPropertiesWidth = 260.0f;

/// The window cannot be moved, so it is fitted to the display whenever that changes. In between the user may resize it.
void PlaceWindow(IUIContext& ui)
{
    const ImVec2 display = ui.GetIO().DisplaySize;
    const ImGuiCond when =
        std::exchange(g_nodeEditor.windowFittedTo, display) == display ? ImGuiCond_FirstUseEver : ImGuiCond_Always;
    const ImVec2 size = display * kShareOfDisplay;
    ui.SetNextWindowPos((display - size) / 2.0f, when);
    ui.SetNextWindowSize(size, when);
}

void DrawTitleBar(IUIContext& ui, float scale)
{
    const ScopedChild bar(ui, "NodeEditorTitleBar", {0.0f, kTitleBarHeight * scale});
    ui.TextUnformatted(kTitle);
}

void DrawToolbar(IUIContext& ui, NodeGraphExecutor& graph, float scale)
{
    if (ui.Button("Run Graph"))
    {
        RunEntryNodes(graph);
        graph.running = true;
    }
    ui.SameLine();
    if (ui.Button("Close"))
        *Var::showNodeEditor = false;

    if (ui.Button("Stop Graph"))
        graph.running = false;
    ui.SameLine();
    if (ui.Button("Save Graph"))
        ReportGraphSave(SaveGraphUnderScriptName(graph));
    ui.SameLine();
    ui.SetNextItemWidth(kScriptNameWidth * scale);
    ui.InputText("Script Name", graph.scriptNameBuffer, sizeof graph.scriptNameBuffer);
}

void Pan(IUIContext& ui, NodeGraphExecutor& graph)
{
    const bool isDragging = ui.IsMouseDragging(ImGuiMouseButton_Right) || ui.IsMouseDragging(ImGuiMouseButton_Middle);
    if (isDragging && ui.IsWindowHovered())
        graph.canvasOffset += ui.GetIO().MouseDelta;
}

void DrawAddNodePopup(IUIContext& ui, NodeGraphExecutor& graph, ImVec2 origin)
{
    // On the release, because a popup that opened on the press would block panning with the same button.
    const bool wasDragged = ui.GetMouseDragDelta(ImGuiMouseButton_Right) != ImVec2();
    if (ui.IsMouseReleased(ImGuiMouseButton_Right) && !wasDragged && ui.IsWindowHovered())
    {
        ui.OpenPopup(kAddNodePopup);
        StartAddNodeSearch();
    }

    if (const ScopedPopup popup{ui, kAddNodePopup})
    {
        // With the mouse outside the program's window it has no position.
        if (ui.GetMousePos().x > -FLT_MAX)
            g_addNodePosition = ui.GetMousePos() - origin;
        DrawAddNodeEntries(graph);
    }
}

void DrawEntryNote(const NodeGraphExecutor& graph, ImDrawList& drawList, ImVec2 origin)
{
    const Node* entry = FirstEntryNode(graph);
    if (!entry)
        return;
    const ImVec2 corner = origin + entry->position;
    const std::string note = "Entry screen: (" + FormatFixed(corner.x, 0) + ", " + FormatFixed(corner.y, 0) + ")";
    drawList.AddText(corner + kEntryNoteOffset, kGuideColor, note.c_str());
}

bool IsDeleteRequested(IUIContext& ui)
{
    // While a setter's field is being typed in, the key is for the text.
    return ui.IsWindowFocused() && !ui.GetIO().WantTextInput && ui.IsKeyPressed(UIKey::Delete);
}

void DrawCanvas(IUIContext& ui, NodeGraphExecutor& graph, float width, float scale)
{
    const ScopedChild canvas(ui, "NodeEditorCanvas", {width, 0.0f}, false,
                             ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                 ImGuiWindowFlags_NoMove);
    Pan(ui, graph);
    ImDrawList* const drawList = ui.GetWindowDrawList();
    const ImVec2 origin = ui.GetWindowPos() + graph.canvasOffset;
    const ImVec2 mouse = ui.GetMousePos();

    DrawCanvasGrid(drawList, scale);
    DrawAddNodePopup(ui, graph, origin);
    DrawNodes(graph, drawList, origin, mouse);
    DrawEntryNote(graph, *drawList, origin);
    if (graph.selectedNodeId != kNoNode && IsDeleteRequested(ui))
        DeleteSelectedNode(graph);

    DrawLinks(graph, drawList, origin);
    DrawDraggedLink(graph, drawList, origin, mouse);
    if (!ui.IsMouseDown(ImGuiMouseButton_Left))
        EndLinkDrag(graph);
}

/// The toolbar over the canvas, with the properties in a column on their right.
void DrawWorkArea(IUIContext& ui, NodeGraphExecutor& graph, float scale)
{
    const ImVec2 corner = ui.GetCursorPos();
    const float width = ui.GetContentRegionAvail().x;
    const float canvasWidth = std::max(width - kPropertiesWidth * scale, width / 2.0f);

    // The panel comes first, so that one click both leaves its fields and selects a node.
    ui.SetCursorPosX(corner.x + canvasWidth);
    DrawNodeProperties(graph);
    ui.SetCursorPos(corner);
    DrawToolbar(ui, graph, scale);
    DrawCanvas(ui, graph, canvasWidth, scale);
}

} // namespace

void DrawNodeEditor(NodeGraphExecutor& graph, bool visible)
{
    IUIContext& ui = *g_UIContext;
    // Whatever asked to open a graph, and whether or not the window is shown.
    DrawOpenQuestion(ui, graph);
    if (!visible)
        return;
    const float scale = UsableUIScale();

    StyleScope style(ui);
    style.Color(ImGuiCol_WindowBg, kWindowColor);
    PlaceWindow(ui);
    ui.SetNextWindowBgAlpha(1.0f);
    const ScopedWindow window(ui, kTitle, nullptr, kWindowFlags);

    DrawTitleBar(ui, scale);
    ui.Separator();
    DrawWorkArea(ui, graph, scale);
}
