/*
 * Supplies the colours, the font size and the font atlas of the UI. FontPixelsAtScale turns a UI
 * scale into a height that suits BuildFont, which refills the atlas at that height. ApplyTheme is
 * independent of both and changes only the style it is given.
 */
#include "ui/qUITheme.h"

#include "platform/qEmbeddedFont.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

constexpr float kFontPixels = 15.0f;
constexpr float kMinFontScale = 0.5f;
constexpr float kMaxFontScale = 4.0f;

// Pairs of first and last code point, both included, ended by a zero. The atlas keeps the pointer
// and not a copy, so the array must have static lifetime.
constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x017F, // Latin
    0x0400, 0x045F, // Cyrillic
    0x0490, 0x0491, // Ukrainian ghe
    0x2010, 0x2026, // dashes, quotes, ellipsis
    0x2116, 0x2116, // numero sign
    0x2190, 0x2193, // arrows
    0,
};

} // namespace

void ApplyTheme(ImGuiStyle& style)
{
    // Sets every colour first, so parts not painted below keep the dark theme's value. Called
    // later, it would overwrite the palette.
    ImGui::StyleColorsDark(&style);
    style.PopupRounding = 3.0f;
    style.ScrollbarRounding = 6.0f;

    const auto paint = [&style](ImColor color, std::initializer_list<ImGuiCol> parts) {
        for (const ImGuiCol part : parts)
            style.Colors[part] = color;
    };
    // Channels run from 0 to 255, and a missing fourth one means opaque.
    paint({224, 228, 234}, {ImGuiCol_Text});
    paint({132, 140, 153}, {ImGuiCol_TextDisabled});
    paint({27, 30, 36, 248}, {ImGuiCol_WindowBg});
    paint({32, 36, 43, 252}, {ImGuiCol_PopupBg, ImGuiCol_MenuBarBg});
    paint({21, 23, 28}, {ImGuiCol_TitleBg, ImGuiCol_TitleBgCollapsed});
    paint({0, 0, 0, 0}, {ImGuiCol_ScrollbarBg});
    paint({58, 64, 76}, {ImGuiCol_Border, ImGuiCol_Separator, ImGuiCol_ScrollbarGrab, ImGuiCol_ResizeGrip});
    paint({41, 46, 55}, {ImGuiCol_FrameBg, ImGuiCol_TitleBgActive});
    paint({52, 59, 71}, {ImGuiCol_Button, ImGuiCol_FrameBgHovered});
    paint({68, 78, 94}, {ImGuiCol_ButtonHovered, ImGuiCol_FrameBgActive, ImGuiCol_ScrollbarGrabHovered});
    paint({38, 166, 154, 70}, {ImGuiCol_Header});
    paint({38, 166, 154, 110}, {ImGuiCol_HeaderHovered, ImGuiCol_TextSelectedBg});
    paint({33, 136, 128},
          {ImGuiCol_ButtonActive, ImGuiCol_HeaderActive, ImGuiCol_SeparatorHovered, ImGuiCol_ResizeGripHovered,
           ImGuiCol_ScrollbarGrabActive, ImGuiCol_SliderGrab, ImGuiCol_PlotHistogram});
    paint({64, 200, 186}, {ImGuiCol_CheckMark, ImGuiCol_SliderGrabActive, ImGuiCol_SeparatorActive,
                           ImGuiCol_ResizeGripActive, ImGuiCol_NavHighlight});
}

float FontPixelsAtScale(float scale)
{
    // A scale of 1.5 gives 22.5, rounded to 23; 0.1 is raised to 0.5 and gives 8; 10 is cut to 4
    // and gives 60. NaN is caught first because clamp would let it through.
    return std::round(kFontPixels * (std::isnan(scale) ? 1.0f : std::clamp(scale, kMinFontScale, kMaxFontScale)));
}

ImFont* BuildFont(ImFontAtlas& atlas, float pixels)
{
    EmbeddedFont embedded;
    ReturnTypeFont(embedded);

    ImFontConfig config;
    config.FontDataOwnedByAtlas = false; // so the bytes are only read
    config.OversampleH = 2;
    // Frees the old fonts, so ImFont pointers from an earlier call are dead after this. The atlas
    // must not be locked by a running frame.
    atlas.Clear();
    ImFont* font = atlas.AddFontFromMemoryTTF(const_cast<void*>(embedded.data), static_cast<int>(embedded.size), pixels,
                                              &config, kGlyphRanges);
    // Leaves the atlas without a texture ID, which UIWindowBackend::NewFrame takes as the sign to
    // upload it again.
    atlas.Build();
    return font;
}
