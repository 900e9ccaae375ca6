/*
 * Ties the paired calls of IUIContext to C++ scopes: a constructor opens or pushes, and the
 * destructor closes or pops. StyleScope counts its pushes and pops them together. The other types
 * derive from UIScope, which holds one pointer to a closing method and the open flag that an if
 * statement tests. As named locals they end in reverse order of creation, which is the nesting
 * that Dear ImGui's stacks need.
 */
#pragma once

#include "ui/IUIContext.h"

// Scopes that undo what they did to the UI, so that neither an early return nor an exception can unbalance it.

/// Style variables and colours: `StyleScope style(ui); style.Var(...).Color(...);`
class [[nodiscard]] StyleScope
{
public:
    explicit StyleScope(IUIContext& ui) : m_ui(ui) {}
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;

    ~StyleScope()
    {
        // Pops exactly what was pushed through this object: one Var and two Color calls end in
        // PopStyleColor(2) and PopStyleVar(1). Pushes made directly on the context are not counted
        // and need their own pops.
        m_ui.PopStyleColor(m_colors);
        m_ui.PopStyleVar(m_vars);
    }

    StyleScope& Var(ImGuiStyleVar index, float value)
    {
        m_ui.PushStyleVar(index, value);
        // Counted after the push, so a push that throws is not popped later.
        ++m_vars;
        return *this;
    }

    StyleScope& Var(ImGuiStyleVar index, const ImVec2& value)
    {
        m_ui.PushStyleVar(index, value);
        ++m_vars;
        return *this;
    }

    StyleScope& Color(ImGuiCol index, const ImVec4& color)
    {
        m_ui.PushStyleColor(index, color);
        ++m_colors;
        return *this;
    }

    // Goes through the overload above, which does the push and the counting; counting here too
    // would pop one colour too many.
    StyleScope& Color(ImGuiCol index, ImU32 color) { return Color(index, m_ui.ColorConvertU32ToFloat4(color)); }

private:
    // Only a reference, so the context must outlive the scope.
    IUIContext& m_ui;
    int m_vars = 0;
    int m_colors = 0;
};

/// Calls one closing operation when it ends.
class UIScope
{
public:
    UIScope(const UIScope&) = delete;
    UIScope& operator=(const UIScope&) = delete;

    /// Whether the contents are to be drawn.
    explicit operator bool() const { return m_open; }

protected:
    using Close = void (IUIContext::*)();

    /// For what is always closed.
    UIScope(IUIContext& ui, Close close, bool open = true) : m_ui(ui), m_close(close), m_open(open) {}
    /// For what is closed only if it opened.
    UIScope(IUIContext& ui, bool open, Close closeIfOpen) : UIScope(ui, open ? closeIfOpen : nullptr, open) {}

    // Protected and not virtual: a scope is destroyed as its own derived type, never through a
    // UIScope pointer. A null m_close marks a scope that did not open and has nothing to close.
    ~UIScope()
    {
        if (m_close)
            (m_ui.*m_close)();
    }

private:
    IUIContext& m_ui;
    Close m_close;
    bool m_open;
};

struct [[nodiscard]] ScopedID : UIScope
{
    // The base is built first and only notes the closing call; the push follows in the body. The
    // scopes for font, alpha, item width and group work the same way.
    ScopedID(IUIContext& ui, UIText id) : UIScope(ui, &IUIContext::PopID) { ui.PushID(id); }
    ScopedID(IUIContext& ui, int id) : UIScope(ui, &IUIContext::PopID) { ui.PushID(id); }
};

struct [[nodiscard]] ScopedFont : UIScope
{
    ScopedFont(IUIContext& ui, ImFont* font) : UIScope(ui, &IUIContext::PopFont) { ui.PushFont(font); }
};

struct [[nodiscard]] ScopedAlpha : UIScope
{
    ScopedAlpha(IUIContext& ui, float alpha) : UIScope(ui, &IUIContext::PopAlpha) { ui.PushAlpha(alpha); }
};

struct [[nodiscard]] ScopedItemWidth : UIScope
{
    ScopedItemWidth(IUIContext& ui, float width) : UIScope(ui, &IUIContext::PopItemWidth) { ui.PushItemWidth(width); }
};

struct [[nodiscard]] ScopedGroup : UIScope
{
    explicit ScopedGroup(IUIContext& ui) : UIScope(ui, &IUIContext::EndGroup) { ui.BeginGroup(); }
};

/// `if (const ScopedWindow window{ui, "Title"}) ...`
struct [[nodiscard]] ScopedWindow : UIScope
{
    ScopedWindow(IUIContext& ui, UIText name, bool* open = nullptr, ImGuiWindowFlags flags = 0)
        : UIScope(ui, &IUIContext::End, ui.Begin(name, open, flags))
    {
    }
};

struct [[nodiscard]] ScopedChild : UIScope
{
    ScopedChild(IUIContext& ui, UIText id, const ImVec2& size = {}, bool border = false, ImGuiWindowFlags flags = 0)
        : UIScope(ui, &IUIContext::EndChild, ui.BeginChild(id, size, border, flags))
    {
    }
};

struct [[nodiscard]] ScopedPopup : UIScope
{
    ScopedPopup(IUIContext& ui, UIText id, ImGuiWindowFlags flags = 0)
        : UIScope(ui, ui.BeginPopup(id, flags), &IUIContext::EndPopup)
    {
    }
};

struct [[nodiscard]] ScopedPopupModal : UIScope
{
    ScopedPopupModal(IUIContext& ui, UIText id, ImGuiWindowFlags flags = 0)
        : UIScope(ui, ui.BeginPopupModal(id, flags), &IUIContext::EndPopup)
    {
    }
};

struct [[nodiscard]] ScopedMenu : UIScope
{
    ScopedMenu(IUIContext& ui, UIText label) : UIScope(ui, ui.BeginMenu(label), &IUIContext::EndMenu) {}
};

struct [[nodiscard]] ScopedCombo : UIScope
{
    ScopedCombo(IUIContext& ui, UIText label, UIText preview, ImGuiComboFlags flags = 0)
        : UIScope(ui, ui.BeginCombo(label, preview, flags), &IUIContext::EndCombo)
    {
    }
};

struct [[nodiscard]] ScopedTreeNode : UIScope
{
    // An open node is always popped, so do not pass ImGuiTreeNodeFlags_NoTreePushOnOpen, which
    // makes Dear ImGui skip the matching push.
    ScopedTreeNode(IUIContext& ui, UIText label, ImGuiTreeNodeFlags flags = 0)
        : UIScope(ui, ui.TreeNodeEx(label, flags), &IUIContext::TreePop)
    {
    }
};
