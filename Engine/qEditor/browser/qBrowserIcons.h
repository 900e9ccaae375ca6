#pragma once

#include "browser/qBrowserFiles.h"

#include <imgui.h>

/// The path of the item's icon. Empty for a file of a kind that the browser does not show.
std::string BrowserIconPath(const BrowserItem& item);

/// The icon's texture, uploaded when it is first asked for. Null when there is no such image.
ImTextureID BrowserIconTexture(const std::string& iconPath);
