#pragma once

#include "support/editor/EditorTest.h"
#include "ui/qCanvas.h"
#include "ui/qLabels.h"
#include "ui/qPanel.h"
#include "ui/qUIElements.h"
#include "ui/qUIState.h"

/// Every frame draws `panels`, which starts with one movable panel "Main" at (100, 100), 500 x 400 large.
class PanelTest : public EditorTest
{
protected:
    PanelTest()
    {
        *Var::uiEditorMode = false;
        AddPanel("Main", {100, 100}, {500, 400});
        driver.SetDraw([this] { CanvasUI::DrawAllPanels(scale, origin); });
    }

    ~PanelTest() override
    {
        panels.clear();
        g_canvasUI = {};
        g_labelTranslations.clear();
        g_uiStateDirty.clear();
    }

    static UIPanel& AddPanel(const std::string& name, ImVec2 position, ImVec2 size)
    {
        UIPanel& panel = panels.emplace_back();
        panel.name = name;
        panel.position = position;
        panel.size = size;
        return panel;
    }

    /// Adds an element, 200 x 40 large and out of safe mode, to the last panel.
    template <typename Element>
    static Element& Add(ImVec2 position = {50, 50})
    {
        auto& elements = panels.back().elements;
        UIElement& element = *elements.emplace_back(std::make_unique<Element>());
        element.id = MakeUniqueElementId("Element");
        element.position = position;
        element.size = {200, 40};
        element.safeMode = false;
        return static_cast<Element&>(element);
    }

    /// A screen point a little inside the top-left corner of an element of the first panel.
    ImVec2 PointOn(const UIElement& element) const
    {
        return panels.front().position * scale + element.position * scale + ImVec2(14, 10);
    }

    /// From now on the frames draw the element's inspector in place of the panels.
    void Inspect(UIElement& element)
    {
        driver.SetDrawInWindow([&element] { element.DrawProperties(g_UIContext); });
        driver.Frames(2);
    }

    /// Writes a graph script whose runs `RunsOf` counts, and gives its file name.
    static std::string CountingScript(const std::string& name)
    {
        WriteTestFile("scripts/" + name + ".lua",
                      "function BuildGraph(ctx) " + name + " = (" + name + " or 0) + 1 end");
        g_luaState.SetGlobal(name, {});
        return name + ".lua";
    }

    static int RunsOf(const std::string& name) { return g_luaState.Global(name).ToInt(); }

    ImVec2 scale{1, 1};
    ImVec2 origin;
};

using AllPlacedElements =
    testing::Types<UILabel, UISeparator, UIProgressBar, UICheckbox, UIButton, UIComboBox, UIDragFloat, UIDragFloat3,
                   UISliderInt, UISliderFloat, UIInputTextArea, UIImage>;

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}
