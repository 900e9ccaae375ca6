#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <unordered_map>

/// One `key = value` file as a table of texts.
///
/// Lines without "=" are ignored and there are no comments. A key that starts with "bool" or "float" loses those
/// letters and keeps only the first word of its value. Every load replaces the whole table, even when it fails.
class QCORE_API ConfigManager
{
public:
    using Values = std::unordered_map<std::string, std::string>;

    /// Reads a disk file with either line end. A missing file is an empty table and is not reported.
    void loadConfig(const std::string& path);

    /// These two keep a carriage return before a line feed as part of the value.
    void loadConfigVFS(const std::string& path);
    void loadFromStream(std::istream& stream);

    /// Replaces the file. A failure is reported and leaves the old file whole.
    void saveConfig(const std::string& path) const;

    /// A missing key is logged and gives the empty text.
    std::string getConfigValue(const std::string& key) const;

    /// True for exactly "true".
    bool getBool(const std::string& key) const;

    /// Throws as `ParseFloat` does, also for a missing key.
    float getFloat(const std::string& key) const;

    const Values& getAll() const { return m_values; }

    void setConfigValue(const std::string& key, const std::string& value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void removeKey(const std::string& key) { m_values.erase(key); }
    void clear() { m_values.clear(); }

private:
    Values m_values;
};

/// The process's named configurations.
class QCORE_API ConfigSystem
{
public:
    static ConfigSystem& Get();

    ConfigSystem(const ConfigSystem&) = delete;
    ConfigSystem& operator=(const ConfigSystem&) = delete;

    /// Creates the configuration if need be, even when the file is missing.
    void loadConfig(const std::string& name, const std::string& path);

    /// A file that no archive holds is logged and changes nothing.
    void loadConfigFromVFS(const std::string& name, const std::string& path);

    /// Does nothing for an unknown name.
    void saveConfig(const std::string& name, const std::string& path) const;

    /// Throws `std::out_of_range` for an unknown name.
    ConfigManager& get(const std::string& name);
    bool has(const std::string& name) const { return m_configs.contains(name); }

    /// Forgets every configuration, as before start-up.
    void clear() { m_configs.clear(); }

private:
    ConfigSystem() = default;
    ~ConfigSystem() = default;

    std::unordered_map<std::string, ConfigManager> m_configs;
};

/// Where start-up looks for configuration files. All are empty unless the host fills them.
struct ConfigPaths
{
    std::array<std::string, 8> custom; ///< For the host's own use.
    std::string settings;              ///< The "settings" configuration that `Core::InitCore` loads.
    std::string editor;                ///< The editor's configuration.
};

namespace CONFIG
{
extern QCORE_API ConfigPaths PATHS;
}
