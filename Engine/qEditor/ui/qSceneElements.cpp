#include "ui/qSceneElements.h"

#include "qEditorGlobals.h"
#include "qRenderVariables.h"
#include "qScene.h"
#include "qSelectionManager.h"
#include "ui/qElementDrawing.h"
#include "viewport/qCrossSectionView.h"

namespace
{

const ImVec4 kBarBackground(0.08f, 0.1f, 0.12f, 1.0f);
const ImVec4 kBarFill(0.08f, 0.69f, 0.63f, 0.5f);
constexpr ImU32 kSelectedOutline = 0xFF00FFFF;
constexpr ImU32 kTextShadow = 0x64000000;
constexpr float kTextMargin = 8.0f;
constexpr float kNameScrollSpeed = 150.0f;

bool g_listBlocksCamera = false;

void BlockCamera(bool blocked)
{
    *Var::blockMouseScroll = blocked;
    *Var::blockMouseRotation = blocked;
    g_listBlocksCamera = blocked;
}

/// One scene object's line of the list.
struct ObjectRow
{
    ModelObject& object;
    int index;
    float& nameScroll;
};

void DrawVisibilityBox(IUIContext& ui, const ObjectRow& row)
{
    const bool changed = ui.Checkbox("##Visibility_" + std::to_string(row.index), &row.object.visible);
    if (changed && !row.object.visible && g_SelectionManager.selectedObject == &row.object)
    {
        g_SelectionManager.selectedObject = nullptr;
        g_SelectionManager.selectedIndex = -1;
    }
    if (ui.IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ui.SetTooltip("Visibility");
}

void SelectRow(const ObjectRow& row, bool extendSelection)
{
    if (extendSelection)
    {
        g_SelectionManager.ToggleMultiSelect(&row.object);
    }
    else
    {
        SelectionManager::ClearMultiSelection();
        g_SelectionManager.SelectOrToggleObject(&row.object);
    }
    g_SelectionManager.selectedObject = &row.object;
    g_SelectionManager.selectedIndex = row.index;
}

void DrawOpacityBar(IUIContext& ui, const ObjectRow& row, const ImVec2& size, float rounding)
{
    const ImGuiIO& io = ui.GetIO();
    ImDrawList* drawList = ui.GetWindowDrawList();
    const ImVec2 corner = ui.GetCursorScreenPos();
    const ImVec2 filled(size.x * Fraction(row.object.opacity), size.y);
    drawList->AddRectFilled(corner, corner + size, ui.GetColorU32(kBarBackground), rounding);
    drawList->AddRectFilled(corner, corner + filled, ui.GetColorU32(kBarFill), rounding);

    ui.InvisibleButton("##CustomBar_" + std::to_string(row.index), size);
    if (ui.IsItemClicked(ImGuiMouseButton_Left))
        SelectRow(row, io.KeyCtrl);
    if (ui.IsItemActive() && ui.IsMouseDragging(ImGuiMouseButton_Left))
        row.object.opacity += io.MouseDelta.x / size.x;

    DrawScrollingText(drawList, corner, size, row.object.getName(), kNameScrollSpeed, io.DeltaTime, ui.IsItemHovered(),
                      row.nameScroll);
    if (g_SelectionManager.selectedIndex == row.index)
        ui.DrawRect(corner, corner + size, kSelectedOutline, rounding, 2.0f);
}

void DrawRow(IUIContext& ui, const ObjectRow& row, const ImVec2& barSize, const ImVec2& scale)
{
    const ScopedGroup group(ui);
    ui.SetCursorPosX(8.0f * scale.x);
    DrawVisibilityBox(ui, row);
    ui.SameLine(0.0f, 6.0f * scale.x);
    // Level with the middle of the box, and within the panel however large the style makes the box.
    ui.SetCursorPosY(ui.GetCursorPosY() + std::max(ui.GetFrameHeight() - barSize.y, 0.0f) / 2.0f);
    DrawOpacityBar(ui, row, {Limited(ui.GetContentRegionAvail().x, 1.0f, barSize.x), barSize.y}, 4.0f * scale.x);
    ui.Separator();
}

} // namespace

void SceneObjectsElement::Draw(const ImVec2& scale, const ImVec2&, SelectCallback)
{
    IUIContext& ui = *g_UIContext;
    BlockCamera(ui.IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem));

    const Scene::Objects& objects = g_scene.GetObjects();
    const ImVec2 barSize(std::max(ui.GetContentRegionAvail().x - 28.0f * scale.x, 1.0f), 15.0f * scale.y);
    for (int i = 0; i < std::ssize(objects); ++i)
        if (!objects[i]->hiddenFromList)
        {
            // The window keeps each row's scroll, so that two lists never move each other's names.
            const std::string scrollKey = "##NameScroll_" + std::to_string(i);
            float nameScroll = ui.KeptFloat(scrollKey, 0.0f);
            DrawRow(ui, {*objects[i], i, nameScroll}, barSize, scale);
            ui.KeepFloat(scrollKey, nameScroll);
        }
}

std::unique_ptr<UIElement> SceneObjectsElement::Clone() const
{
    return CopyElement(*this);
}

const std::string& SceneObjectsElement::GetId() const
{
    static const std::string sharedId = "SceneObjectsElement";
    return sharedId;
}

void SceneObjectsElement::ReleaseCamera()
{
    if (g_listBlocksCamera)
        BlockCamera(false);
}

void Cross2DWindow::Draw(const ImVec2& scale, const ImVec2&, SelectCallback)
{
    DrawCrossSectionView(scale);
}

std::unique_ptr<UIElement> Cross2DWindow::Clone() const
{
    return CopyElement(*this);
}

void DrawScrollingText(ImDrawList* drawList, const ImVec2& pos, const ImVec2& size, const std::string& text,
                       float speed, float deltaTime, bool hovered, float& offset)
{
    const ImVec2 textSize = g_UIContext->CalcTextSize(text);
    if (textSize.x <= size.x)
        offset = 0.0f;
    else if (hovered)
        offset = std::min(offset + speed * deltaTime, textSize.x - size.x + 2.0f * kTextMargin);
    else
        offset = std::max(offset - speed * deltaTime, 0.0f);

    const ImVec2 start = pos + ImVec2(kTextMargin - offset, (size.y - textSize.y) / 2.0f);
    drawList->PushClipRect(pos, pos + size, true);
    for (const ImVec2 shift : {ImVec2(0, 0), ImVec2(1, 0), ImVec2(0, 1), ImVec2(1, 1)})
        drawList->AddText(start + shift, kTextShadow, text.c_str());
    drawList->AddText(start, IM_COL32_WHITE, text.c_str());
    drawList->PopClipRect();
}
