/*
 * Works out how large a node is, where its ports lie, and how far a point is from a link's curve.
 * Port positions are relative to the node's top left corner until GetPortScreenPos adds the node's
 * position and the origin. ForEachRow sets the rows for layout, labels and link ends alike, and
 * RowsEnd repeats its sum, so the two must change together. Widths need text to be measured and
 * are therefore kept per node until something they depend on changes.
 */
#include "graph/editor/qNodeLayout.h"

#include "graph/qGraph.h"
#include "qEditorGlobals.h"
#include "qNodeSupport.h"
#include "ui/IUIContext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

constexpr float kMinWidth = 120.0f;
constexpr float kTitleMargins = 72.0f;
constexpr float kExecRowY = 33.0f;
constexpr float kFirstRowY = 48.0f;
constexpr float kRowHeight = 25.0f;
constexpr float kBottomMargin = 20.0f;
constexpr float kLabelSpacing = 12.0f; ///< Between two labels on one line.
constexpr int kCurveSteps = 32;

/// Calls `place(port, y, isExecution)` down one edge of a node, its execution port on top, and returns the y that a
/// further port would get.
float ForEachRow(const Node& node, bool isOutput, const auto& place)
{
    const std::vector<Port>& ports = isOutput ? node.outputs : node.inputs;
    const std::string_view execName = isOutput ? PortName::kThen0 : PortName::kExec;

    // With inputs exec, a and b, exec goes to 33, a to 73 and b to 98, and 123 is returned.
    // Without an execution port the others start at 48.
    float y = kFirstRowY;
    if (const auto exec = std::ranges::find(ports, execName, &Port::name); exec != ports.end())
    {
        place(*exec, kExecRowY, true);
        y += kRowHeight;
    }
    for (const Port& port : ports)
    {
        if (port.name == execName)
            continue;
        place(port, y, false);
        y += kRowHeight;
    }
    return y;
}

/// The y below the last row of ports on one edge, as `ForEachRow` gives it.
float RowsEnd(const Node& node, bool isOutput)
{
    const std::vector<Port>& ports = isOutput ? node.outputs : node.inputs;
    const std::string_view execName = isOutput ? PortName::kThen0 : PortName::kExec;
    const auto others = std::ranges::count_if(ports, [&](const Port& port) { return port.name != execName; });
    // Counted once however many ports bear the name, as ForEachRow places just the first and skips
    // the rest.
    const bool hasExec = static_cast<std::size_t>(others) < ports.size();
    return kFirstRowY + kRowHeight * static_cast<float>(others + (hasExec ? 1 : 0));
}

bool HasLabels(const std::vector<Port>& ports, const std::vector<std::string>& labels)
{
    // Lists of different lengths are unequal, so an added or removed port is noticed too.
    return std::ranges::equal(ports, labels, {}, &Port::label);
}

std::vector<std::string> LabelsOf(const std::vector<Port>& ports)
{
    std::vector<std::string> labels;
    labels.reserve(ports.size());
    for (const Port& port : ports)
        labels.push_back(port.label);
    return labels;
}

/// The labels of one edge, where they are drawn: their rows and their widths.
std::vector<std::pair<float, float>> MeasureLabels(const Node& node, bool isOutput, ImFont* font)
{
    std::vector<std::pair<float, float>> labels;
    ForEachRow(node, isOutput, [&](const Port& port, float y, bool) {
        if (!port.label.empty())
            labels.emplace_back(y, MeasureText(port.label, font).x);
    });
    return labels;
}

/// What the labels need between the two edges: a label with its inset, or two on the same line with room between.
float LabelsWidth(const Node& node, ImFont* font)
{
    // Rows closer than this count as one line. At a font size of 16, an execution label at 33 and
    // a label at 48 on the other edge are 15 apart, so their widths are added.
    const float lineHeight = font ? font->FontSize : g_UIContext->GetTextLineHeightWithSpacing();
    const auto inputs = MeasureLabels(node, false, font);
    const auto outputs = MeasureLabels(node, true, font);
    float widest = 0.0f;
    for (const auto& [inputY, inputWidth] : inputs)
        widest = std::max(widest, inputWidth);
    for (const auto& [outputY, outputWidth] : outputs)
    {
        widest = std::max(widest, outputWidth);
        for (const auto& [inputY, inputWidth] : inputs)
        {
            if (std::abs(inputY - outputY) < lineHeight)
                widest = std::max(widest, inputWidth + outputWidth);
        }
    }
    // Without labels nothing is asked for, not even the insets, and the title or the minimum
    // decides.
    return widest > 0.0f ? widest + 2.0f * kPortLabelInset + kLabelSpacing : 0.0f;
}

float MeasureWidth(const Node& node, ImFont* font)
{
    const float title = MeasureText(node.name, font).x + kTitleMargins;
    return std::max({kMinWidth, title, LabelsWidth(node, font)});
}

float WidthOf(const Node& node, ImFont* font)
{
    // Written to below although the node is const, so even asking for a size can update what is
    // kept.
    KeptNodeWidth& kept = KeptWidthOf(node);
    // A negative width never holds. The font's build is compared as well as its pointer, since the
    // same font object may measure differently after a rebuild.
    const bool holds = kept.width >= 0.0f && kept.font == font && kept.fontBuild == ui_FontBuild &&
                       kept.name == node.name && HasLabels(node.inputs, kept.inputLabels) &&
                       HasLabels(node.outputs, kept.outputLabels);
    if (!holds)
        kept = {node.name, LabelsOf(node.inputs), LabelsOf(node.outputs), font, ui_FontBuild, MeasureWidth(node, font)};
    return kept.width;
}

float PlacePorts(const Node& node, bool isOutput, float x, std::vector<PortLayout>& placed)
{
    placed.reserve((isOutput ? node.outputs : node.inputs).size());
    return ForEachRow(node, isOutput, [&](const Port& port, float y, bool isExecution) {
        // The execution row gets its type from its place, whatever type the node would report for
        // it.
        const std::string_view type = isExecution ? ValueType::kExec
                                      : isOutput  ? node.OutputType(port.name)
                                                  : node.InputType(port.name);
        placed.push_back({port.name, {x, y}, std::string(type), port.label});
    });
}

} // namespace

ImVec2 MeasureText(const std::string& text, ImFont* font)
{
    return font ? font->CalcTextSizeA(font->FontSize, FLT_MAX, 0.0f, text.c_str()) : g_UIContext->CalcTextSize(text);
}

NodeLayout ComputeNodeLayout(const Node& node, ImFont* font)
{
    // The width has to come first, because the outputs are placed on the right edge.
    NodeLayout layout{.width = WidthOf(node, font)};
    const float inputsEnd = PlacePorts(node, false, 0.0f, layout.inputs);
    const float outputsEnd = PlacePorts(node, true, layout.width, layout.outputs);
    layout.height = std::max(inputsEnd, outputsEnd) + kBottomMargin;
    return layout;
}

// Has to agree with ComputeNodeLayout: DrawNode leaves a node out on this size before any layout
// is made.
ImVec2 NodeSize(const Node& node, ImFont* font)
{
    return {WidthOf(node, font), std::max(RowsEnd(node, false), RowsEnd(node, true)) + kBottomMargin};
}

ImVec2 GetPortScreenPos(const NodeGraphExecutor& graph, int nodeId, const std::string& portName, bool isOutput,
                        const ImVec2& origin)
{
    const Node* node = graph.GetNodeById(nodeId);
    // A missing node or port gives (0, 0), which a caller cannot tell from a port that really lies
    // there.
    if (!node)
        return {};

    // Asked twice a frame for every link, so it does without the whole layout.
    std::optional<float> row;
    ForEachRow(*node, isOutput, [&](const Port& port, float y, bool) {
        if (!row && port.name == portName)
            row = y;
    });
    return row ? origin + node->position + ImVec2(isOutput ? WidthOf(*node, ui_Font) : 0.0f, *row) : ImVec2();
}

// Takes the nearest of 33 points on the curve, so the result is never below the true distance but
// may exceed it. On a straight link 320 long with evenly spaced control points the samples are 10
// apart, and a point on the line halfway between two reads as 5 away.
float BezierDistance(ImVec2 p0, ImVec2 p1, ImVec2 p2, ImVec2 p3, ImVec2 point)
{
    float nearestSquared = FLT_MAX;
    for (int step = 0; step <= kCurveSteps; ++step)
    {
        const float t = static_cast<float>(step) / kCurveSteps;
        const float u = 1.0f - t;
        const ImVec2 sample = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
        nearestSquared = std::min(nearestSquared, LengthSqr(sample, point));
    }
    return std::sqrt(nearestSquared);
}
