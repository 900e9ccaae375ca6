#include "qNetwork.h"

#include "platform/qEncoding.h"
#include "platform/qFiles.h"
#include "qHttp.h"
#include "qText.h"
#include "qUpdateServer.h"

#include <iostream>

namespace
{
/// The archive is held in memory until it is complete, so that no partial file ever exists.
constexpr HttpLimits kDownloadLimits{.maxBytes = std::size_t{1} << 30};

// The texts handed to callers.
Release g_latestRelease;
std::string g_downloadUrl;

UpdateServer Server()
{
    return UpdateServer(getExecutableDir() + "/version.cfg");
}

void Download(const std::string& url, const std::string& path)
{
    if (url.empty())
        throw std::runtime_error("No \"update_url\" is set in version.cfg");
    if (std::string reason; !ReplaceFile(path, HttpGet(url, kDownloadLimits), &reason))
        throw std::runtime_error(reason);
}
} // namespace

bool is_update_available(const char* localVersion)
{
    g_latestRelease = Server().FetchLatestRelease();
    return IsLaterVersion(g_latestRelease.version, BufferToString(localVersion));
}

const char* get_remote_version()
{
    return g_latestRelease.version.c_str();
}

const char* get_update_description()
{
    return g_latestRelease.description.c_str();
}

const char* get_update_download_url()
{
    g_downloadUrl = Server().ArchiveUrl();
    return g_downloadUrl.c_str();
}

bool download_update(const char* url, const char* path)
{
    const std::string target = BufferToString(path);
    try
    {
        Download(BufferToString(url), target);
        return true;
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << "[Updater] Cannot download " << EscapeControlCharacters(target) << ": "
                  << EscapeControlCharacters(error.what()) << '\n';
        return false;
    }
}
