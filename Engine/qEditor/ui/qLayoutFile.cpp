#include "ui/qLayoutFile.h"

#include "platform/qFiles.h"
#include "qText.h"
#include "reporters/qToasts.h"
#include "ui/qButtonStyleFile.h"
#include "ui/qElementKeys.h"
#include "ui/qPanel.h"
#include "ui/qTableFile.h"
#include "ui/qUIElements.h"
#include "ui/qUniqueName.h"

#include <iostream>

using namespace layout;

namespace
{

constexpr const char* kPanelsTable = "panels";
constexpr const char* kElementsKey = "elements";
constexpr const char* kTextureListFile = "../scripts/ui_textures.lua";

void ListKeys(auto& entry, UIPanel& panel, const std::string& defaultId)
{
    entry.Key("id", panel.id, Text{defaultId});
    entry.Key("name", panel.name, Text{"Unnamed"});
    entry.Key("position", panel.position, Vector{});
    entry.Key("size", panel.size, Vector{});
    entry.Key("minSize", panel.minSize, Vector{});
    entry.Key("maxSize", panel.maxSize, Vector{});
    entry.Key("isStatic", panel.isStatic, Flag{});
    entry.Key("hasInitialPosition", panel.hasInitialPosition, Flag{});
    entry.Key("gridScale", panel.gridScale, Number{1.0f});
    entry.Key("visible", panel.visible, Flag{true});
    entry.Table("style", Indent::Nested, [&](auto& style) {
        style.Key("bgColor", panel.style.bgColor, Color{});
        style.Key("alpha", panel.style.alpha, Number{1.0f});
        style.Key("rounding", panel.style.rounding, Number{});
        style.Key("padding", panel.style.padding, Number{4.0f});
    });
    entry.Key("borderless", panel.borderless, Flag{});
    entry.Key("noTitleBar", panel.noTitleBar, Flag{});
    entry.Key("noResize", panel.noResize, Flag{});
    entry.Key("noMove", panel.noMove, Flag{});
    entry.Key("noScrollbar", panel.noScrollbar, Flag{});
    entry.Key("noCollapse", panel.noCollapse, Flag{});
    entry.Key("noBackground", panel.noBackground, Flag{});
    entry.Key("HorisontalScrollbar", panel.HorisontalScrollbar, Flag{});
}

void WritePanel(Writer& entry, UIPanel& panel)
{
    ListKeys(entry, panel, {});
    entry.Table(kElementsKey, Indent::Nested, [&](Writer& list) {
        for (const auto& element : panel.elements)
            if (element)
                list.Table({}, Indent::Nested, [&](Writer& keys) { WriteElement(keys, *element); });
        if (!panel.elements.empty() && !panel.elements.back())
            list.KeepLastComma();
    });
}

std::string LayoutText()
{
    std::string text;
    Writer file(text);
    file.Table(kPanelsTable, Indent::Nested, [](Writer& list) {
        for (UIPanel& panel : panels)
            list.Table({}, Indent::Nested, [&](Writer& entry) { WritePanel(entry, panel); });
    });
    file.Finish();
    return text;
}

bool HasButtonStyles()
{
    for (const UIPanel& panel : panels)
        for (const auto& element : panel.elements)
            if (dynamic_cast<UIButton*>(element.get()) || dynamic_cast<UICheckbox*>(element.get()))
                return true;
    return false;
}

bool Save(const std::string& path, const std::string& text)
{
    std::string reason;
    const bool saved = ReplaceFile(path, text, &reason);
    if (!saved)
    {
        std::cerr << "Cannot open file for writing: " << EscapeControlCharacters(path) << std::endl;
        ToastFileFailure("Cannot save", path, reason);
    }
    return saved;
}

UIPanel ReadPanel(const lua::Value& value, const std::string& defaultId, const std::string& defaultElementId)
{
    UIPanel panel;
    const Reader entry(value);
    ListKeys(entry, panel, defaultId);

    const lua::Value elements = entry[kElementsKey];
    for (int i = 1, count = elements.Length(); i <= count; ++i)
        if (std::unique_ptr<UIElement> element = ReadElement(elements[i], defaultElementId))
            panel.elements.push_back(std::move(element));
    return panel;
}

std::vector<UIPanel> ReadPanels(const lua::Value& list)
{
    std::vector<UIPanel> read;
    UniqueName panelId("Panel");
    UniqueName elementId("Element");
    for (int i = 1, count = list.Length(); i <= count; ++i)
    {
        if (!list[i].IsTable())
            continue;
        const UIPanel& panel = read.emplace_back(ReadPanel(list[i], panelId.FirstFree(), elementId.FirstFree()));
        panelId.Exclude(panel.id);
        for (const auto& element : panel.elements)
            elementId.Exclude(element->id);
    }
    return read;
}

} // namespace

void SavePanelsToLua(const std::string& path)
{
    if (!Save(path, LayoutText()))
        return;
    if (!HasButtonStyles() || Save(kTextureListFile, TextureListText()))
        ToastSaved(path);
}

void LoadPanelsFromLua(const std::string& path)
{
    const LuaFileResult run = RunTableFile(path, kPanelsTable, LuaFileSource::ArchivesThenDisk);
    if (!run)
        std::cerr << "Lua load error: " << EscapeControlCharacters(run.error) << std::endl;
    else if (run.value.IsNil())
        std::cerr << "[Lua] 'panels' table not found!" << std::endl;
    else
        panels = ReadPanels(run.value);
}
