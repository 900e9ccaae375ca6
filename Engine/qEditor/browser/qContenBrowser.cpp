/*
 * Puts the shared browser drawer on the canvas as an element, with the drawer's height following
 * the canvas's vertical scale.
 */
#include "browser/qContenBrowser.h"

#include "browser/qBrowserDrawer.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"

namespace
{

constexpr float kDrawerHeight = 200.0f;

// Kept outside the class, so a clone has no drawer state of its own.
BrowserDrawer g_drawer;

} // namespace

ContenBrowser g_contenBrowser;

void ContenBrowser::Draw(const ImVec2& scale, const ImVec2&, SelectCallback onSelect)
{
    if (*Var::debugMode)
        g_drawer.Draw(*g_UIContext, kDrawerHeight * scale.y, onSelect);
}

std::unique_ptr<UIElement> ContenBrowser::Clone() const
{
    return CopyElement(*this);
}

const std::string& ContenBrowser::GetId() const
{
    static const std::string kId = "Content Browser";
    return kId;
}
