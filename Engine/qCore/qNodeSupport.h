#pragma once

#include <string>
#include <vector>

struct ImVec2;

/// A node template that the node editor offers.
struct NodeTemplateMetadata
{
    std::string name;
    std::string path;
};

/// Empty unless the host appends to it before the node editor draws.
extern QCORE_API std::vector<NodeTemplateMetadata> templateLibrary;

/// The colour of a node's port as 0xAABBGGRR. Execution ports share one colour whatever their type.
QCORE_API unsigned int GetPortColor(const std::string& typeName, bool isExecution);

QCORE_API ImVec2 AddVec2(const ImVec2& a, const ImVec2& b);
QCORE_API ImVec2 SubVec2(const ImVec2& a, const ImVec2& b);

/// The squared distance between two points.
QCORE_API float LengthSqr(const ImVec2& a, const ImVec2& b);
