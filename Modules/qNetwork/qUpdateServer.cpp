#include "qUpdateServer.h"

#include "qConfig.h"
#include "qHttp.h"
#include "qText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <sstream>

namespace
{
/// The check holds up start-up, which may wait two seconds in all.
constexpr HttpLimits kCheckLimits{.maxBytes = 64 * 1024, .totalTime = std::chrono::milliseconds(1800)};

/// Unlike `getConfigValue`, logs nothing for a missing key and drops a carriage return.
std::string OptionalValue(const ConfigManager& config, const std::string& key)
{
    return config.getAll().contains(key) ? Trim(config.getConfigValue(key)) : "";
}

Release ParseRelease(const std::string& text)
{
    std::istringstream stream(text);
    ConfigManager config;
    config.loadFromStream(stream);
    Release release{OptionalValue(config, "version"), OptionalValue(config, "description")};
    if (release.version.empty())
        throw std::runtime_error("The answer names no version");
    return release;
}

std::vector<std::uint64_t> VersionNumbers(std::string_view version)
{
    std::vector<std::uint64_t> numbers;
    const char* end = version.data() + version.size();
    for (const char* next = version.data(); next != end;)
    {
        std::uint64_t number = 0;
        const char* afterNumber = std::from_chars(next, end, number).ptr;
        if (afterNumber != next)
            numbers.push_back(number);
        next = std::max(afterNumber, next + 1);
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}
} // namespace

UpdateServer::UpdateServer(const std::string& configPath)
{
    ConfigManager config;
    config.loadConfig(configPath);
    m_address = Trim(OptionalValue(config, "update_url"), "/");
}

Release UpdateServer::FetchLatestRelease() const
{
    if (m_address.empty())
        return {};
    try
    {
        return ParseRelease(HttpGet(m_address + "/version.cfg", kCheckLimits));
    }
    catch (const std::runtime_error& error)
    {
        std::cerr << "[Updater] Cannot check for updates at " << EscapeControlCharacters(m_address) << ": "
                  << EscapeControlCharacters(error.what()) << '\n';
        return {};
    }
}

std::string UpdateServer::ArchiveUrl() const
{
    return m_address.empty() ? "" : m_address + "/update.zip";
}

bool IsLaterVersion(std::string_view candidate, std::string_view current)
{
    return VersionNumbers(candidate) > VersionNumbers(current);
}
