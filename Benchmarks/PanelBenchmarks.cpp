// A frame of 50 panels with 20 widgets each, against the same widgets drawn by direct Dear ImGui calls.

#include "RatioTargets.h"
#include "support/editor/EditorTest.h"
#include "ui/qCanvas.h"
#include "ui/qPanel.h"
#include "ui/qUIElements.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kPanelCount = 50;
constexpr int kWidgetsPerPanel = 20;
// Leaves room for every widget: the last, slot 19, starts at (260, 300) and ends at (420, 324).
const ImVec2 kPanelSize(520, 340);
const ImVec2 kWidgetSize(160, 24);

// Makes an element with its default values. The `requires` test sets the label only on kinds that
// have one, so one template serves them all.
template <typename Element>
std::unique_ptr<UIElement> Make()
{
    auto element = std::make_unique<Element>();
    if constexpr (requires { element->label; })
        element->label = "Widget";
    return element;
}

/// The values that the direct calls show.
struct
{
    bool checked = false;
    int whole = 0;
    float numbers[3] = {};
    char text[4096] = "";
} g_values;

// `EndChild` is called whatever `BeginChild` returns, as Dear ImGui demands; only the text may be
// left out.
void DirectLabel()
{
    if (ImGui::BeginChild("##label", kWidgetSize, false, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground))
        ImGui::TextWrapped("Label");
    ImGui::EndChild();
}

// One kind of widget in both forms: how to make the element for a panel, and how to draw its
// counterpart with no element at all.
struct WidgetKind
{
    std::unique_ptr<UIElement> (*make)();
    void (*drawDirectly)();
};

const WidgetKind kKinds[] = {
    {Make<UIButton>, [] { ImGui::Button("Widget", kWidgetSize); }},
    {Make<UILabel>, DirectLabel},
    {Make<UICheckbox>, [] { ImGui::Checkbox("Widget", &g_values.checked); }},
    {Make<UIProgressBar>, [] { ImGui::ProgressBar(0.5f, kWidgetSize); }},
    {Make<UIComboBox>, [] { ImGui::Combo("Widget", &g_values.whole, "Option 1\0Option 2\0Option 3\0"); }},
    {Make<UISliderInt>, [] { ImGui::SliderInt("Widget", &g_values.whole, 0, 100); }},
    {Make<UISliderFloat>, [] { ImGui::SliderFloat("Widget", g_values.numbers, 0, 1); }},
    {Make<UIDragFloat>, [] { ImGui::DragFloat("Widget", g_values.numbers, 0.1f, 0, 100); }},
    {Make<UIDragFloat3>, [] { ImGui::DragFloat3("Widget", g_values.numbers); }},
    {Make<UIInputTextArea>,
     [] { ImGui::InputTextMultiline("Widget", g_values.text, sizeof g_values.text, kWidgetSize); }},
};

// Both sides choose through this function, so a slot holds the same kind in either benchmark. The
// ten kinds come twice in a panel of 20: slots 3 and 13 are both progress bars.
const WidgetKind& KindOf(int slot)
{
    return kKinds[slot % std::size(kKinds)];
}

void BuildPanels()
{
    panels = std::vector<UIPanel>(kPanelCount);
    for (int i = 0; i < kPanelCount; ++i)
    {
        UIPanel& panel = panels[i];
        panel.name = "Panel " + std::to_string(i);
        // Each panel is shifted a little from the one before, so they overlap; the last starts at
        // (588, 294).
        panel.position = ImVec2(12, 6) * static_cast<float>(i);
        panel.size = kPanelSize;
        for (int slot = 0; slot < kWidgetsPerPanel; ++slot)
        {
            UIElement& element = *panel.elements.emplace_back(KindOf(slot).make());
            // The numbers run on across panels, so no two elements share an id: slot 3 of panel 2
            // gets 43.
            element.id = "Element##" + std::to_string(i * kWidgetsPerPanel + slot);
            // Two columns, filled row by row. Slot 5 goes right in the third row, at (260, 90).
            element.position = ImVec2(10 + 250 * (slot % 2), 30 + 30 * (slot / 2));
            element.size = kWidgetSize;
        }
    }
}

// Takes names, places and sizes from `panels` but draws by direct calls, so `BuildPanels` must
// have run and filled every slot.
void DrawDirectly()
{
    // The elements' frames are rounded, which takes more vertices.
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, UIElementStyle().rounding);
    for (const UIPanel& panel : panels)
    {
        ImGui::SetNextWindowPos(panel.position, ImGuiCond_Once);
        ImGui::SetNextWindowSize(panel.size, ImGuiCond_Once);
        ImGui::Begin(panel.name.c_str());
        for (int slot = 0; slot < kWidgetsPerPanel; ++slot)
        {
            // Widgets of one kind share a label, so the slot number keeps their ids apart: slots 0
            // and 10 are both buttons called "Widget".
            ImGui::PushID(slot);
            ImGui::SetCursorPos(panel.elements[slot]->position);
            ImGui::SetNextItemWidth(kWidgetSize.x);
            KindOf(slot).drawDirectly();
            ImGui::PopID();
        }
        ImGui::End();
    }
    ImGui::PopStyleVar();
}

// Prepares both sides alike and times whole frames of the driver, so that only `draw` makes a
// difference.
void MeasureFrames(benchmark::State& state, void (*draw)())
{
    EditorEnvironment editor;
    DefaultUIContext unrecorded; // Draws into the driver's Dear ImGui context, without noting every item.
    g_UIContext = &unrecorded;
    *Var::uiEditorMode = false;
    BuildPanels();
    editor.driver.SetDraw(draw);
    // The windows are created and placed in the first frames, which stay out of the timing.
    editor.driver.Frames(3);

    for (auto _ : state)
        editor.driver.Frame();
    // Counts the last frame only, and shows whether the two sides draw a comparable amount.
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}

void PanelFrame(benchmark::State& state)
{
    MeasureFrames(state, [] { CanvasUI::DrawAllPanels({1, 1}, {}); });
}

void DirectFrame(benchmark::State& state)
{
    MeasureFrames(state, DrawDirectly);
}

BENCHMARK(PanelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectFrame)->Unit(benchmark::kMicrosecond);
const RatioTarget kFrameTarget("PanelFrame", "DirectFrame", 2.0);

} // namespace
