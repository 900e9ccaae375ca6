#include "ui/qPropertyEditors.h"

#include "qEditorGlobals.h"
#include "qFileAccess.h"
#include "qText.h"
#include "ui/qCanvas.h"
#include "ui/qDesignerState.h"
#include "ui/qUIScopes.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr float kMaxRounding = 32.0f;
constexpr float kMaxPadding = 64.0f;

std::vector<std::string> ListScriptNames()
{
    std::vector<std::string> names;
    for (const std::filesystem::path& file : ListFilesRecursively("../scripts"))
        if (file.extension() == ".lua")
            names.push_back(FileNamePart(file.string()));
    std::ranges::sort(names);
    return names;
}

int IndexOf(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace

void DrawGeometryRows(IUIContext& ui, UIElement& element)
{
    ui.DragFloat2("Position", &element.position.x);
    ui.DragFloat2("Size", &element.size.x);
}

void DrawSafeModeRow(IUIContext& ui, UIElement& element)
{
    ui.Checkbox("Safe Mode (requires loaded model)", &element.safeMode);
}

void DrawAlphaRow(IUIContext& ui, float& alpha)
{
    ui.DragFloat("Alpha", &alpha, 0.01f, 0.0f, 1.0f);
}

void DrawRoundingRow(IUIContext& ui, const char* title, float& rounding)
{
    ui.DragFloat(title, &rounding, 0.1f, 0.0f, kMaxRounding);
}

void DrawBorderThicknessRow(IUIContext& ui, float& thickness)
{
    ui.DragFloat("Border Thickness", &thickness, 0.1f, 0.0f, 10.0f);
}

void DrawFrameRows(IUIContext& ui, float& alpha, float& cornerRounding, ImVec2& padding)
{
    DrawAlphaRow(ui, alpha);
    DrawRoundingRow(ui, "Corner Rounding", cornerRounding);
    ui.DragFloat2("Padding", &padding.x, 0.1f, 0.0f, kMaxPadding);
}

void DrawLabelRow(IUIContext& ui, UIElement& element, std::string& label, ImGuiInputTextFlags flags, size_t capacity)
{
    if (ui.InputText("Label", label, capacity, flags))
        element.name = label;
}

void DrawSection(IUIContext& ui, const char* title)
{
    ui.Separator();
    ui.Text(title);
}

void DrawGeneralProperties(UIElement& element, IUIContext* ui)
{
    // Some inspectors have rows of the same titles beside these.
    const ScopedID scope(*ui, "General");
    UIElementStyle& style = element.style;

    DrawSection(*ui, "General Properties");
    DrawGeometryRows(*ui, element);
    ui->ColorEdit4("Background Color", style.bgColor);
    ui->ColorEdit4("Border Color", style.borderColor);
    ui->ColorEdit4("Text Color", style.textColor);
    DrawAlphaRow(*ui, style.alpha);
    DrawRoundingRow(*ui, "Rounding", style.rounding);
    ui->DragFloat("Padding", &style.padding, 0.1f, 0.0f, kMaxPadding);
}

bool DrawScriptPicker(const char* label, std::string& script)
{
    if (!g_designer.inspectors.pickableScripts)
        g_designer.inspectors.pickableScripts = ListScriptNames();
    const std::vector<std::string>& names = *g_designer.inspectors.pickableScripts;
    IUIContext& ui = *g_UIContext;
    const ScopedID scope(ui, label);

    int index = IndexOf(names, script);
    int picked = ui.Combo(label, &index, names) ? index : -1;
    ui.SameLine();
    if (ui.Button("Paste"))
        picked = IndexOf(names, FileNamePart(g_canvasUI.copiedScriptReference));

    if (picked < 0)
        return false;
    script = names[picked];
    return true;
}
