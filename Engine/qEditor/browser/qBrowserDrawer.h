#pragma once

#include "browser/qBrowserFiles.h"
#include "browser/qDrawerMotion.h"
#include "browser/qRenameField.h"
#include "ui/qElement.h"

#include <array>
#include <set>

/// The content browser's window: a folder tree and the current folder's tiles, in a drawer along the bottom edge.
/// The Super key brings it up, and it stays for as long as it is pointed at or used.
class BrowserDrawer
{
public:
    /// A double click on a file that is no Lua script hands its path to `onSelect`.
    void Draw(IUIContext& ui, float height, const SelectCallback& onSelect);

private:
    static constexpr const char* kRoot = "../";

    bool IsHeld(IUIContext& ui, float height) const;
    std::vector<BrowserItem> List(const std::filesystem::path& folder);

    void DrawDirectoryTree(IUIContext& ui, const std::filesystem::path& folder);
    void DrawToolbar(IUIContext& ui);
    void DrawTileView(IUIContext& ui, float height, const SelectCallback& onSelect);
    void DrawTiles(IUIContext& ui, const SelectCallback& onSelect);
    void DrawTile(IUIContext& ui, const BrowserItem& item, const std::string& icon, const SelectCallback& onSelect);
    void DrawQuickCreateMenu(IUIContext& ui);
    void DrawItemMenu(IUIContext& ui);
    void OpenItem(const BrowserItem& item, const SelectCallback& onSelect);

    DrawerMotion m_motion;
    bool m_inUse = false; ///< One of its menus is open, or one of its fields has the keyboard.

    std::filesystem::path m_folder = kRoot;
    std::array<char, 128> m_search{};
    std::set<std::filesystem::path> m_unlistable; ///< Reported already: folders are listed in every frame.

    std::filesystem::path m_menuTarget;
    RenameField m_menuRename;
    RenameField m_newItemRename;
};
