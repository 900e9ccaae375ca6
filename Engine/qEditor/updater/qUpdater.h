#pragma once

/// Asks the update server whether it has a later version than the one in the "version.cfg" beside the executable.
/// Stores the answer in the update variables and, if there is one, shows the panel "UpdateToast". Says that the
/// version is the latest only when the server said so; without an update address nothing is asked.
void CheckForUpdate();

/// Stores the latest version's archive as "update.zip" and logs the outcome. Nothing is unpacked or installed.
QEDITOR_API bool DownloadLatestUpdate();
