#include "ui/qUIState.h"

#include "platform/qFiles.h"
#include "qText.h"
#include "reporters/qToasts.h"
#include "ui/qLabels.h"
#include "ui/qLayoutValues.h"
#include "ui/qPanel.h"
#include "ui/qTableFile.h"
#include "ui/qUIElements.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <utility>

namespace
{

using Triple = std::array<float, 3>;

/// By the index of the combo box option that selects them.
constexpr const char* kLanguages[] = {"eng", "ua"};

/// The id that the toolbar's layout gives its language box.
constexpr const char* kLanguageBoxId = "language";

/// By label, in the file's order. Of two lines with the same label, Lua keeps the later.
struct SavedValues
{
    std::map<std::string, Triple> triples;
    std::map<std::string, float> numbers;
    std::map<std::string, int> indexes;
};

LuaFileResult RunStateFile(const std::string& path)
{
    return RunTableFile(path, "ui_state", LuaFileSource::DiskOnly);
}

/// Calls `visit` with every widget whose value is kept, as its own class.
void ForEachKeptWidget(const auto& visit)
{
    for (const UIPanel& panel : panels)
        for (const auto& element : panel.elements)
        {
            if (auto* drag = dynamic_cast<UIDragFloat3*>(element.get()))
                visit(*drag);
            else if (auto* slider = dynamic_cast<UISliderFloat*>(element.get()))
                visit(*slider);
            else if (auto* combo = dynamic_cast<UIComboBox*>(element.get()))
                visit(*combo);
        }
}

bool IsTriple(const lua::Value& value)
{
    return value.Length() == std::tuple_size_v<Triple>;
}

void ReadIfNumber(const lua::Value& value, float& number)
{
    layout::Number{number}.Read(value, number);
}

void ReadTriple(const lua::Value& value, Triple& triple)
{
    for (int i = 0; i < std::ssize(triple); ++i)
        ReadIfNumber(value[i + 1], triple[i]);
}

SavedValues ReadSavedValues(const lua::Value& table)
{
    SavedValues saved;
    for (const auto& [label, value] : table.Pairs())
    {
        if (IsTriple(value))
            ReadTriple(value, saved.triples[label.ToText()]);
        else if (value.AsNumber())
            ReadIfNumber(value, saved.numbers[label.ToText()]);
    }
    return saved;
}

void Store(const UIDragFloat3& drag, SavedValues& saved)
{
    saved.triples[drag.label] = *drag.value;
}

void Store(const UISliderFloat& slider, SavedValues& saved)
{
    saved.numbers[slider.label] = *slider.value;
}

void Store(const UIComboBox& combo, SavedValues& saved)
{
    saved.indexes[combo.label] = *combo.selectedIndex;
}

std::string StateText(const SavedValues& saved)
{
    std::string text = "ui_state = {\n";
    const auto addLine = [&](const std::string& label, const std::string& value) {
        text += "    [" + layout::Text::Write(label) + "] = " + value + ",\n";
    };
    for (const auto& [label, triple] : saved.triples)
        addLine(label, "{ " + layout::JoinNumbers({triple[0], triple[1], triple[2]}) + " }");
    for (const auto& [label, number] : saved.numbers)
        addLine(label, layout::Number::Write(number));
    for (const auto& [label, index] : saved.indexes)
        addLine(label, std::to_string(index));
    return text + "}\n";
}

void Restore(UIDragFloat3& drag, const lua::Value& value)
{
    if (IsTriple(value))
        ReadTriple(value, *drag.value);
}

void Restore(UISliderFloat& slider, const lua::Value& value)
{
    ReadIfNumber(value, *slider.value);
}

void Restore(UIComboBox& combo, const lua::Value& value)
{
    const int index = value.ToInt();
    if (!value.AsNumber() || index < 0 || index >= std::ssize(combo.items))
        return;
    *combo.selectedIndex = index;
    if (index < std::ssize(kLanguages))
        LoadLabelTranslations(kLanguages[index]);
}

} // namespace

void Flush(const std::string& path)
{
    if (g_uiStateDirty.empty())
        return;

    SavedValues saved = ReadSavedValues(RunStateFile(path).value);
    ForEachKeptWidget([&](const auto& widget) {
        if (g_uiStateDirty.contains(widget.label))
            Store(widget, saved);
    });

    if (std::string reason; ReplaceFile(path, StateText(saved), &reason))
    {
        g_uiStateDirty.clear();
    }
    else
    {
        std::cerr << "[Flush] Cannot open file: " << EscapeControlCharacters(path) << '\n';
        ToastFileFailure("Cannot save", path, reason);
    }
}

void LoadUIState(const std::string& path)
{
    const LuaFileResult run = RunStateFile(path);
    if (!run)
        std::cerr << "[LoadUIState] Lua load error: " << EscapeControlCharacters(run.error) << std::endl;
    else if (run.value.IsNil())
        std::cerr << "[LoadUIState] 'ui_state' not found!\n";
    else
        ForEachKeptWidget([&](auto& widget) { Restore(widget, run.value[widget.label]); });
}

void ShowLanguageInBox(const std::string& lang)
{
    const auto option = std::ranges::find(kLanguages, lang);
    const int index = option == std::end(kLanguages) ? -1 : static_cast<int>(option - std::begin(kLanguages));
    for (const UIPanel& panel : panels)
        for (const auto& element : panel.elements)
        {
            auto* box = dynamic_cast<UIComboBox*>(element.get());
            if (box && box->id == kLanguageBoxId && std::exchange(*box->selectedIndex, index) != index)
                g_uiStateDirty.insert(box->label);
        }
}
