/*
 * Looks for a later version on the update server and downloads its archive. `CheckForUpdate` loads
 * the local version, fills the update variables and opens the panel only for a later version;
 * `DownloadLatestUpdate` writes its result into the same panel.
 */
#include "updater/qUpdater.h"

#include "commands/qElementCommands.h"
#include "commands/qPanelCommands.h"
#include "platform/qFiles.h"
#include "qConfig.h"
#include "qEditorVariables.h"
#include "qLogger.h"
#include "qNetwork.h"
#include "qText.h"

#include <iostream>

namespace
{

constexpr const char* kUpdatePanel = "UpdateToast";
constexpr const char* kDescriptionLabel = "update_description";
constexpr const char* kResultLabel = "updater_ind";
constexpr const char* kArchiveName = "update.zip";

// Where the log says that a failed download comes from. Fixed, so that the line stays the same from build to build.
constexpr const char* kFailureSource = "qEditor";
constexpr int kFailureLine = 116;

ConfigManager g_versionConfig;

} // namespace

void CheckForUpdate()
{
    g_versionConfig.loadConfig(getExecutableDir() + "/version.cfg");
    *Var::localVersion = g_versionConfig.getConfigValue("version");

    *Var::showUpdatePanel = false;
    // Tests the first character, so an empty address ends the check here, with the panel's
    // variable already set to false.
    if (!*get_update_download_url())
    {
        std::cout << "[Updater] No update address is set in version.cfg, so no update was looked for." << std::endl;
        return;
    }
    // Asked before the remote version is read: the two together tell "nothing later" from "no
    // answer", which leaves that version empty.
    const bool isLater = is_update_available(Var::localVersion->c_str());
    *Var::remoteVersion = get_remote_version();
    if (!isLater)
    {
        // The server's failure has been reported: only an answer shows that this version is the latest.
        if (!Var::remoteVersion->empty())
            std::cout << "[Updater] Application is up to date." << std::endl;
        return;
    }
    *Var::updateDescription = get_update_description();
    *Var::showUpdatePanel = true;
    // The version text comes from the server, so control characters are escaped before it reaches
    // the console.
    std::cout << "[Updater] New version available: " << EscapeControlCharacters(*Var::remoteVersion) << std::endl;

    SetPanelVisibleByName(kUpdatePanel, true);
    SetLabelText(FindPanelByName_Wrapper(kUpdatePanel), kDescriptionLabel, *Var::updateDescription);
}

bool DownloadLatestUpdate()
{
    // On failure `updateResult` and the panel's label keep what they held.
    if (!download_update(get_update_download_url(), kArchiveName))
    {
        LOG.Error("[Updater] Failed to download update!", 0, kFailureSource, kFailureLine);
        return false;
    }
    *Var::updateResult = "Done!";
    SetLabelText(FindPanelByName_Wrapper(kUpdatePanel), kResultLabel, *Var::updateResult);
    LOG.Info(std::string("[Updater] Update downloaded successfully: ") + kArchiveName, 0);
    return true;
}
