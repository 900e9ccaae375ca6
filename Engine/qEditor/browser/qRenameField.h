#pragma once

#include <array>
#include <filesystem>

class IUIContext;

/// The text field that gives one file or folder a new name.
class RenameField
{
public:
    /// Fills the field with the item's name. It takes the keyboard when it is next drawn.
    void Open(const std::filesystem::path& item);
    void Close() { m_item.clear(); }
    bool IsOpenFor(const std::filesystem::path& item) const { return item == m_item; }

    /// True when the field has closed: Enter renamed the item, or Escape gave up. A refused name keeps it open.
    bool Draw(IUIContext& ui, float width);

private:
    std::filesystem::path m_item;
    std::array<char, 128> m_text{};
    bool m_takeFocus = false;
};
