#pragma once

#include <span>

struct UIPanel;

/// One kind of element that the UI Editor offers.
struct PaletteEntry
{
    const char* title;
    /// Appends a new element, with an id that no other has, to a panel.
    void (*add)(UIPanel& panel);
};

/// In the order of the editor's buttons.
std::span<const PaletteEntry> ElementPalette();
