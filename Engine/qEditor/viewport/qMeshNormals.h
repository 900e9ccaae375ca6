#pragma once

/// In `ToolMode::Normals`, draws the vertex normals of the selected object.
QEDITOR_API void DrawN();

/// Turns the selected object inside out: its normals and the winding of its triangles.
QEDITOR_API void FlipSelectedObjectNormals();
