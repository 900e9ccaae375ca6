#pragma once

// The layout file: a Lua chunk that assigns the global table `panels`.

#include <string>

/// Writes `panels` to `path` and, if they hold a button or a checkbox, the list of the buttons' textures to
/// "../scripts/ui_textures.lua". A toast says where the layout was saved, or why a file was not; a failure is also
/// reported on standard error and leaves the old file whole.
void SavePanelsToLua(const std::string& path);

/// Replaces `panels` with those of the file, from the archives or else the disk. A file that does not load, does not
/// run or assigns no table is reported on standard error and changes nothing. Within the table nothing is an error: a
/// malformed key has its default and a malformed entry is skipped.
void LoadPanelsFromLua(const std::string& path);
