#pragma once

// The rows that the elements' inspectors share.

#include "ui/IUIContext.h"
#include "ui/qElement.h"

/// The sizes of edit buffers, terminator included. A text that is longer already can be edited but not grow.
inline constexpr size_t kShortTextCapacity = 128;
inline constexpr size_t kLongTextCapacity = 256;

/// "Position" and "Size".
void DrawGeometryRows(IUIContext& ui, UIElement& element);
void DrawSafeModeRow(IUIContext& ui, UIElement& element);
void DrawAlphaRow(IUIContext& ui, float& alpha);
void DrawRoundingRow(IUIContext& ui, const char* title, float& rounding);
void DrawBorderThicknessRow(IUIContext& ui, float& thickness);

/// "Alpha", "Corner Rounding" and "Padding".
void DrawFrameRows(IUIContext& ui, float& alpha, float& cornerRounding, ImVec2& padding);

/// "Label", whose edits also rename the element.
void DrawLabelRow(IUIContext& ui, UIElement& element, std::string& label, ImGuiInputTextFlags flags = 0,
                  size_t capacity = kShortTextCapacity);

/// A heading under a line.
void DrawSection(IUIContext& ui, const char* title);

/// The geometry and the element style.
void DrawGeneralProperties(UIElement& element, IUIContext* ui);

/// A list of the Lua files below "../scripts" as they were at the first call, and a button that pastes the script
/// copied in the content browser. True when it set `script`.
bool DrawScriptPicker(const char* label, std::string& script);
