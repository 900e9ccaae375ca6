/*
 * Draws the content browser anew in each frame that shows it: Draw moves the drawer, then lays out
 * the folder tree, the toolbar and the tiles with their menus. Folders are listed from disk as
 * they are drawn, so outside changes show without a refresh. The members carry what lasts between
 * frames, such as the current folder, the search text and the menu's target. Draw clears m_inUse,
 * busy widgets set it again, and IsHeld reads it in the next frame to keep the drawer up.
 */
#include "browser/qBrowserDrawer.h"

#include "browser/qBrowserIcons.h"
#include "commands/qDesktopOpening.h"
#include "graph/qNodeEditor.h"
#include "platform/qDesktop.h"
#include "platform/qEncoding.h"
#include "qEditorGlobals.h"
#include "qEditorVariables.h"
#include "qLogger.h"
#include "ui/qCanvas.h"
#include "ui/qUIScopes.h"

#include <cmath>
#include <cstdlib>

namespace fs = std::filesystem;

namespace
{

constexpr float kClosedEdge = 8.0f;
constexpr float kTreeWidth = 300.0f;
constexpr float kSearchWidth = 150.0f;
constexpr float kBottomMargin = 10.0f;
// From one tile's corner to the next, across and down. A tile 96 wide leaves a gap of 12; below
// the icon and its gap, 64 + 4, there remain 40 for the label.
constexpr float kTilePitch = 108.0f;
constexpr float kTileWidth = 96.0f;
constexpr float kIconSize = 64.0f;
constexpr float kLabelGap = 4.0f;
constexpr float kLongestLabel = 92.0f;
constexpr float kMenuFieldWidth = 220.0f;
const ImVec2 kRoomAfterTiles{1.0f, 32.0f};

constexpr const char* kQuickCreateMenu = "QuickCreatePopup";
constexpr const char* kItemMenu = "FileContextMenu";

constexpr std::pair<const char*, std::string_view> kQuickCreateKinds[] = {
    {"Script (.lua)", ".lua"},
    {"Shader (.glsl)", ".glsl"},
    {"Config (.cfg)", ".cfg"},
    {"Folder", kFolderKind},
};

// The comparison heeds case: "a.LUA" is no script here, and a double click hands it to `onSelect`.
bool IsScript(const fs::path& file)
{
    return file.extension() == ".lua";
}

/// The name, or as many of its characters as fit before "...".
std::string FitLabel(IUIContext& ui, const std::string& name)
{
    std::string label = name;
    // Characters are dropped from the wide form, since cutting UTF-8 bytes could split a letter
    // such as "é". Each try is measured with its dots, and the loop ends at the latest when no
    // character is left.
    for (std::wstring kept = utf8_to_wstring(name); !kept.empty() && ui.CalcTextSize(label).x > kLongestLabel;)
    {
        kept.pop_back();
        label = wstring_to_utf8(kept) + "...";
    }
    return label;
}

/// As wide as the tile, so that the icon stands centred above its label.
void DrawIconButton(IUIContext& ui, const std::string& name, ImTextureID texture)
{
    if (!texture)
    {
        ui.Button("??", {kTileWidth, kIconSize});
        return;
    }
    StyleScope style(ui);
    // (96 - 64) / 2 pads 16 on each side, which makes the button 96 wide. No vertical padding is
    // added, so it stays as high as the icon.
    style.Var(ImGuiStyleVar_FramePadding, ImVec2((kTileWidth - kIconSize) / 2.0f, 0.0f));
    style.Var(ImGuiStyleVar_FrameBorderSize, 0.0f).Color(ImGuiCol_Button, ImVec4());
    ui.ImageButton(name, texture, {kIconSize, kIconSize});
}

void DrawLabel(IUIContext& ui, const std::string& name)
{
    const std::string label = FitLabel(ui, name);
    // A label 60 wide moves in by (96 - 60) / 2 = 18; the maximum keeps a wider one from starting
    // left of the tile.
    ui.SetCursorPosX(ui.GetCursorPosX() + std::max(0.0f, (kTileWidth - ui.CalcTextSize(label).x) / 2.0f));
    ui.Text(label);
}

// Keeps the bare file name, without its folder, in g_canvasUI; the system clipboard is not
// touched.
void CopyScriptReference(const fs::path& script)
{
    g_canvasUI.copiedScriptReference = script.filename().string();
    std::ranges::replace(g_canvasUI.copiedScriptReference, '\\', '/');
    LOG.String("Copied script reference: " + g_canvasUI.copiedScriptReference);
}

} // namespace

void BrowserDrawer::Draw(IUIContext& ui, float height, const SelectCallback& onSelect)
{
    m_motion.Advance(IsHeld(ui, height), height, ui.GetIO().DeltaTime);
    // Must follow IsHeld, which needs the last frame's value. Cleared earlier, an open menu could
    // no longer hold the drawer when the pointer leaves it.
    m_inUse = false;
    if (m_motion.IsHidden())
        return;

    const ImVec2 display = ui.GetIO().DisplaySize;
    ui.SetNextWindowBgAlpha(1.0f);
    // The window keeps its full height and slides: with an extent of 100 on a display 1080 high
    // its top is at 980, and the rest lies below the screen.
    ui.SetNextWindowPos({0.0f, std::round(display.y - m_motion.Extent())}, ImGuiCond_Always);
    ui.SetNextWindowSize({display.x, height}, ImGuiCond_Always);
    const ScopedWindow window(ui, "Content Browser", nullptr,
                              ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar);
    if (!window)
        return;

    ui.Text(m_folder.string());
    ui.Separator();
    // Drawn before the tiles, so a folder clicked in the tree already fills the tile view in the
    // same frame.
    if (const ScopedChild tree{ui, "DirectoryTree", {kTreeWidth, 0.0f}, true})
        DrawDirectoryTree(ui, kRoot);
    ui.SameLine();
    const ScopedGroup rightSide(ui);
    DrawToolbar(ui);
    DrawTileView(ui, height - ui.GetCursorPosY() - kBottomMargin, onSelect);
}

bool BrowserDrawer::IsHeld(IUIContext& ui, float height) const
{
    const ImGuiIO& io = ui.GetIO();
    // Many desktops keep the Super key to themselves, so the closed drawer still has an edge to point at.
    const ImVec2 mouse = io.MousePos - ImVec2(0.0f, io.DisplaySize.y - std::max(m_motion.Extent(), kClosedEdge));
    // On a display 1080 high the closed drawer starts at 1072: a mouse at 1075 has y 3 and holds
    // it, one at 1060 has y -12 and does not. ImGui gives a missing mouse a huge negative
    // position, which fails too.
    const bool pointedAt = mouse.x >= 0.0f && mouse.x < io.DisplaySize.x && mouse.y >= 0.0f && mouse.y < height;
    return io.KeySuper || m_inUse || pointedAt;
}

std::vector<BrowserItem> BrowserDrawer::List(const fs::path& folder)
{
    std::error_code error;
    std::vector<BrowserItem> items = ListBrowserItems(folder, error);
    // A success forgets the folder, so that a later failure is logged again; `insert` reports true
    // only for the first failure in a row.
    if (!error)
        m_unlistable.erase(folder);
    else if (m_unlistable.insert(folder).second)
        LOG.String("Error listing " + folder.string() + ": " + error.message());
    return items;
}

void BrowserDrawer::DrawDirectoryTree(IUIContext& ui, const fs::path& folder)
{
    for (const BrowserItem& item : List(folder))
    {
        if (!item.isFolder)
            continue;
        const ScopedTreeNode node(ui, item.name, item.path == m_folder ? ImGuiTreeNodeFlags_Selected : 0);
        if (ui.IsItemClicked())
            m_folder = item.path;
        // Only an open node is descended into, so closed folders cost no listing.
        if (node)
            DrawDirectoryTree(ui, item.path);
    }
}

void BrowserDrawer::DrawToolbar(IUIContext& ui)
{
    if (m_folder != kRoot)
    {
        std::error_code error;
        // Back from "../x" leads to "..", whose parent path is empty and does not exist, so the
        // test stops the climb there. The error argument keeps a failed test from throwing.
        if (ui.Button("Back") && fs::exists(m_folder.parent_path(), error))
            m_folder = m_folder.parent_path();
        ui.SameLine();
    }
    ui.SetNextItemWidth(kSearchWidth);
    ui.InputTextWithHint("##search", "Search...", m_search.data(), m_search.size());
    // IsItemActive speaks of the last item, so this has to stay right after the search field.
    m_inUse |= ui.IsItemActive();
}

void BrowserDrawer::DrawTileView(IUIContext& ui, float height, const SelectCallback& onSelect)
{
    const ScopedChild view(ui, "TileView", {0.0f, height}, true, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    const bool rightClicked = ui.IsWindowHovered() && ui.IsMouseClicked(ImGuiMouseButton_Right);
    if (rightClicked)
    {
        m_menuTarget.clear(); // The tile under the pointer, if there is one, enters itself.
        m_menuRename.Close();
    }
    DrawTiles(ui, onSelect);
    ui.Dummy(kRoomAfterTiles);

    // Waits until the tiles are drawn, when an empty target means that no tile was hit. It also
    // has to run outside the ID scope of a tile, or the popup would get another ID than the menus
    // below look for.
    if (rightClicked)
        ui.OpenPopup(m_menuTarget.empty() ? kQuickCreateMenu : kItemMenu);
    DrawQuickCreateMenu(ui);
    DrawItemMenu(ui);
    m_inUse |= ui.IsPopupOpen(kQuickCreateMenu) || ui.IsPopupOpen(kItemMenu);
}

void BrowserDrawer::DrawTiles(IUIContext& ui, const SelectCallback& onSelect)
{
    const ImVec2 start = ui.GetCursorScreenPos();
    // A view 500 wide holds 4 columns. At least one is kept, as std::div below must not divide by
    // 0.
    const int columns = std::max(1, static_cast<int>(ui.GetContentRegionAvail().x / kTilePitch));
    int shown = 0;
    // List returns its own copy, so a double click may change m_folder inside the loop; the new
    // folder's tiles come in the next frame.
    for (const BrowserItem& item : List(m_folder))
    {
        const std::string icon = BrowserIconPath(item);
        // An item with no icon path is not shown. The search is for a part of the name and heeds
        // case; an empty one matches every name.
        if (icon.empty() || item.name.find(m_search.data()) == std::string::npos)
            continue;
        // Counts only the tiles drawn, so skipped items leave no holes: with 4 columns the sixth
        // tile has index 5 and lands in row 1, column 1.
        const auto [row, column] = std::div(shown++, columns);
        ui.SetCursorScreenPos(start + ImVec2(static_cast<float>(column), static_cast<float>(row)) * kTilePitch);
        DrawTile(ui, item, icon, onSelect);
    }
}

void BrowserDrawer::DrawTile(IUIContext& ui, const BrowserItem& item, const std::string& icon,
                             const SelectCallback& onSelect)
{
    const ImVec2 corner = ui.GetCursorScreenPos();
    const ScopedID id(ui, item.name);
    const ScopedGroup group(ui);

    DrawIconButton(ui, item.name, BrowserIconTexture(icon));
    // Refers to the icon button alone: a right click on the label leaves the target empty and
    // opens the quick create menu.
    if (ui.IsItemHovered())
    {
        ui.SetTooltip(item.name);
        if (ui.IsMouseClicked(ImGuiMouseButton_Right))
            m_menuTarget = item.path;
        if (ui.IsMouseDoubleClicked(ImGuiMouseButton_Left))
            OpenItem(item, onSelect);
    }

    // Placed from the tile's corner, so the label starts 68 down whichever button was drawn.
    ui.SetCursorScreenPos(corner + ImVec2(0.0f, kIconSize + kLabelGap));
    if (m_newItemRename.IsOpenFor(item.path))
    {
        m_newItemRename.Draw(ui, kTileWidth);
        m_inUse |= ui.IsItemActive();
    }
    else
        DrawLabel(ui, item.name);
}

void BrowserDrawer::DrawQuickCreateMenu(IUIContext& ui)
{
    const ScopedPopup menu(ui, kQuickCreateMenu);
    if (!menu)
        return;
    for (const auto& [label, kind] : kQuickCreateKinds)
    {
        if (!ui.Selectable(label))
            continue;
        // A taken name comes back as a success, so choosing "Folder" twice opens the existing
        // "new_item" for renaming.
        if (const std::optional<fs::path> item = CreateBrowserItem(m_folder, kind))
        {
            m_newItemRename.Open(*item);
            m_search = {}; // It could hide the new tile.
        }
    }
}

void BrowserDrawer::DrawItemMenu(IUIContext& ui)
{
    const ScopedPopup menu(ui, kItemMenu);
    if (!menu)
        return;
    if (IsScript(m_menuTarget) && ui.MenuItem("Copy Script Reference"))
        CopyScriptReference(m_menuTarget);
    if (ui.MenuItem("Open in Notepad"))
        OpenInDesktopProgram(m_menuTarget.string());
    if (ui.MenuItem("Delete File"))
        DeleteBrowserItem(m_menuTarget);

    // The field takes the entry's place, so that the menu does not grow past the edge of the screen.
    if (!m_menuRename.IsOpenFor(m_menuTarget))
    {
        // The menu has to stay open here, because the field that replaces this entry is first
        // drawn in the next frame.
        if (ui.Selectable("Rename", false, ImGuiSelectableFlags_DontClosePopups))
            m_menuRename.Open(m_menuTarget);
    }
    else if (m_menuRename.Draw(ui, kMenuFieldWidth))
        ui.CloseCurrentPopup();
}

void BrowserDrawer::OpenItem(const BrowserItem& item, const SelectCallback& onSelect)
{
    // Folders are tested first, so one named "x.lua" is entered and not opened as a graph. With an
    // empty `onSelect`, a double click on any other file does nothing.
    if (item.isFolder)
        m_folder = item.path;
    else if (IsScript(item.path))
    {
        RequestGraphOpen(item.path.string());
        *Var::showNodeEditor = true;
    }
    else if (onSelect)
        onSelect(item.path.string());
}
