/*
 * Picks the input widget by how many number components the type has, and turns edited numbers back
 * into text.
 */
#include "graph/editor/qValueField.h"

#include "graph/qGraphValue.h"
#include "qEditorGlobals.h"
#include "qNumberText.h"
#include "ui/IUIContext.h"

namespace
{

constexpr std::size_t kTextCapacity = 128;

} // namespace

bool EditValueText(const std::string& label, std::string_view type, std::string& text, int decimals)
{
    IUIContext& ui = *g_UIContext;
    std::vector<float> components(ComponentCount(type));
    if (components.empty())
        return ui.InputText(label, text, kTextCapacity);

    ScanFloats(text, components);
    const bool changed =
        components.size() == 3 ? ui.InputFloat3(label, components.data()) : ui.InputFloat2(label, components.data());
    // The text is rewritten only on an edit, so merely showing a vector keeps its spelling and
    // precision.
    if (changed)
        text = JoinFixed(components, ",", decimals);
    return changed;
}
