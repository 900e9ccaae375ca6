#pragma once

#include "Desktop.h"

// Where the editor's own windows put their controls on a fresh 1280 x 720 desktop. Whoever moves one of them corrects
// it here. The workspace's panels are not listed: tests read those from the layout file.

namespace UIEditorPlace
{
inline constexpr Point kAddNewPanel{440, 133};
inline constexpr Point kAddButton{440, 168};
inline constexpr Point kSave{825, 137};
/// On the canvas: the part of a new panel's first button that the title bar leaves free.
inline constexpr Point kNewButton{120, 84};

// The properties of a button
inline constexpr Point kScriptBox{890, 207};
inline constexpr Point kFirstScript{890, 238};
inline constexpr Point kPositionY{960, 273};
inline constexpr Point kSafeMode{815, 343};
} // namespace UIEditorPlace

namespace BrowserPlace
{
inline constexpr Point kTopEdge{640, 522};
inline constexpr Point kSearch{450, 576};
inline constexpr Point kFirstTile{390, 640};
} // namespace BrowserPlace

namespace NodeEditorPlace
{
inline constexpr Point kBackground{900, 60};
inline constexpr Point kSaveGraph{210, 142};
inline constexpr Point kCanvasOrigin{67, 164};
inline constexpr Point kVariableValue{1050, 482};
} // namespace NodeEditorPlace
