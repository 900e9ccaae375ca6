#pragma once

#include <string>
#include <string_view>

struct Release
{
    std::string version;
    std::string description;
};

/// Where updates come from.
class UpdateServer
{
public:
    /// Takes the address under "update_url" in a configuration file. Without one there is no server.
    explicit UpdateServer(const std::string& configPath);

    /// Empty when there is no server, or when it fails, which is reported on standard error.
    Release FetchLatestRelease() const;

    /// Empty when there is no server.
    std::string ArchiveUrl() const;

private:
    std::string m_address;
};

/// Compares the numbers in two versions from the left: "1.10" is later than "v1.9", and "1.2.0" equals "1.2".
bool IsLaterVersion(std::string_view candidate, std::string_view current);
