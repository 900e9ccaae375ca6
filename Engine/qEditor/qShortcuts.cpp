/*
 * Matches shortcuts against the input state of the current frame, running the actions of those
 * that fit.
 */
#include "qShortcuts.h"

#include "ui/IUIContext.h"

#include <optional>

namespace
{

/// Nothing while Shift, Alt or Super is held: no shortcut names them.
std::optional<ShortcutModifier> HeldModifier(const ImGuiIO& io)
{
    if (io.KeyShift || io.KeyAlt || io.KeySuper)
        return std::nullopt;
    return io.KeyCtrl ? ShortcutModifier::Ctrl : ShortcutModifier::None;
}

} // namespace

bool IsShortcutPressed(IUIContext& ui, const Shortcut& shortcut)
{
    const ImGuiIO& io = ui.GetIO();
    // Ctrl shortcuts skip this test, so they still work while a text field has the keyboard.
    if (shortcut.modifier == ShortcutModifier::None && (io.WantTextInput || io.WantCaptureKeyboard))
        return false;
    // An empty optional equals no modifier, so Ctrl+Shift+S sets off neither an S nor a Ctrl+S
    // shortcut.
    return HeldModifier(io) == shortcut.modifier && ui.IsKeyPressed(shortcut.key, shortcut.repeats);
}

void RunShortcuts(IUIContext& ui, std::span<const Shortcut> shortcuts)
{
    for (const Shortcut& shortcut : shortcuts)
    {
        if (shortcut.action && IsShortcutPressed(ui, shortcut))
            shortcut.action();
    }
}
