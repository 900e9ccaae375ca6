#pragma once

#include "ui/qUIKeys.h"

#include <span>

class IUIContext;

/// The modifier keys that a shortcut wants held. Any other modifier held stops it.
enum class ShortcutModifier
{
    None,
    Ctrl,
};

/// A key of the editor's own, such as T for the placement gizmo's translation.
struct Shortcut
{
    UIKey key;
    ShortcutModifier modifier;
    bool repeats; ///< Acts again while the key is held.
    void (*action)() = nullptr;
};

/// Whether the shortcut's key went down in this frame with exactly its modifier held. A shortcut without a modifier
/// is a letter being typed while a text field has the keyboard, and then it is not pressed.
[[nodiscard]] bool IsShortcutPressed(IUIContext& ui, const Shortcut& shortcut);

/// Runs the action of each shortcut that is pressed, in the order of the list.
void RunShortcuts(IUIContext& ui, std::span<const Shortcut> shortcuts);
