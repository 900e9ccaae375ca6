#include "ui/qNavigationPanel.h"

#include <imgui.h>

void ContentBrowser::DrawNavigationPanel()
{
    constexpr const char* kControls =
        "Left click: select   ·   Right drag: orbit   ·   Middle drag: pan   ·   Wheel: zoom";

    // Not a window, so it never takes the mouse from the scene.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const ImVec2 size = ImGui::CalcTextSize(kControls);
    const ImVec2 corner((display.x - size.x) * 0.5f, display.y - size.y * 1.6f);
    ImGui::GetBackgroundDrawList()->AddText(corner, ImGui::GetColorU32(ImGuiCol_TextDisabled), kControls);
}
