#pragma once

/// Puts back everything that the editor keeps between frames as a new process has it, owner by owner: no running
/// scripts, panels, graph variables, toasts, progress, held keys, translations or tutorial steps; the canvas at the
/// scale of a new process; the designer, the inspectors, the sliders' script pause and the node editor as they start;
/// and in the Lua state only what opening its libraries and binding the script functions leaves. The registered
/// functions and variables stay.
///
/// `UIEditor` calls this when it ends, so that no graph or element holds a Lua value past the editor. Host thread only.
void ResetEditorState();
