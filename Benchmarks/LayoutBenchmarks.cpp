#include "RatioTargets.h"
#include "support/editor/EditorTest.h"
#include "ui/qElementPalette.h"
#include "ui/qLayoutFile.h"
#include "ui/qPanel.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr const char* kFile = "scripts/ui_panel.lua";

void MeasureLoading(benchmark::State& state)
{
    for (auto _ : state)
        LoadPanelsFromLua(kFile);
    state.SetItemsProcessed(state.iterations() * std::ssize(panels));
    panels.clear();
}

/// Panels with one element of every kind, as the editor saves them.
void LoadSavedLayout(benchmark::State& state)
{
    const EditorEnvironment editor;
    UIPanel panel;
    for (const PaletteEntry& entry : ElementPalette())
        entry.add(panel);
    panels = std::vector<UIPanel>(state.range(0), panel);
    SavePanelsToLua(kFile);
    MeasureLoading(state);
}

/// Every id has to be made up, which must not search all that was loaded before.
void LoadLayoutWithoutIds(benchmark::State& state)
{
    const EditorEnvironment editor;
    std::string text = "panels = {\n";
    for (int i = 0; i < state.range(0); ++i)
        text += "{ elements = { { type = 'button' }, { type = 'label' } } },\n";
    WriteTestFile(kFile, text + "}\n");
    MeasureLoading(state);
}

BENCHMARK(LoadSavedLayout)->Arg(20)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLayoutWithoutIds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// For each panel; quadratic growth would show as 10 or more.
const RatioTarget kSavedTarget("LoadSavedLayout/400", "LoadSavedLayout/20", 2.0);
const RatioTarget kWithoutIdsTarget("LoadLayoutWithoutIds/10000", "LoadLayoutWithoutIds/1000", 2.0);

} // namespace
