/*
 * Edits one item's name in place. Open loads the name and requests the keyboard; Draw then runs
 * once a frame until a successful rename or Escape closes the field.
 */
#include "browser/qRenameField.h"

#include "browser/qBrowserFiles.h"
#include "qText.h"
#include "ui/qUIScopes.h"

#include <utility>

void RenameField::Open(const std::filesystem::path& item)
{
    m_item = item;
    CopyToBuffer(item.filename().string(), m_text);
    m_takeFocus = true;
}

bool RenameField::Draw(IUIContext& ui, float width)
{
    StyleScope style(ui);
    style.Var(ImGuiStyleVar_FramePadding, ImVec2(2.0f, 0.0f)); // No taller than the line of text that it replaces.
    if (std::exchange(m_takeFocus, false))
        ui.SetKeyboardFocusHere();
    ui.SetNextItemWidth(width);
    const bool entered = ui.InputText("##rename", m_text.data(), m_text.size(),
                                      ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll);

    const bool done = entered ? RenameBrowserItem(m_item, m_text.data()) : ui.IsKeyPressed(UIKey::Escape);
    // Enter ends the editing of the input, so after a refused name the next draw must request the
    // keyboard again.
    m_takeFocus = entered && !done;
    if (done)
        Close();
    return done;
}
