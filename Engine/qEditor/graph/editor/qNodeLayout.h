#pragma once

#include <imgui.h>

#include <string>
#include <vector>

struct Node;
struct NodeGraphExecutor;

/// From a port's dot to its label, which lies inside the node.
inline constexpr float kPortLabelInset = 20.0f;

struct PortLayout
{
    std::string name;
    ImVec2 offset;    ///< Of the port's dot, from the node's top-left corner.
    std::string type; ///< The `ValueType` that gives the dot its colour.
    std::string label;
};

/// A node's size and the places of its ports. The offsets stored in the ports play no part.
struct NodeLayout
{
    float width = 0.0f;
    float height = 0.0f;
    std::vector<PortLayout> inputs;
    std::vector<PortLayout> outputs;
};

/// The size of `text` in `font`, or in the current font when that is null.
ImVec2 MeasureText(const std::string& text, ImFont* font);

NodeLayout ComputeNodeLayout(const Node& node, ImFont* font);

/// The width and height of `ComputeNodeLayout`, without placing the ports: cheap enough to ask of every node in every
/// frame, since the width is measured again only when the name, a port's label or the font has changed. The width
/// fits the title, and every port label with the one across from it.
ImVec2 NodeSize(const Node& node, ImFont* font);

/// Where a port is on the screen when the canvas point (0, 0) is at `origin`. (0, 0) when there is no such port.
ImVec2 GetPortScreenPos(const NodeGraphExecutor& graph, int nodeId, const std::string& portName, bool isOutput,
                        const ImVec2& origin);

/// The distance from `point` to the nearest of 33 samples along a cubic Bezier curve.
float BezierDistance(ImVec2 p0, ImVec2 p1, ImVec2 p2, ImVec2 p3, ImVec2 point);
