/*
 * Loads `key = value` text into tables, answers typed queries on them and writes them back. Disk,
 * archive and stream loads all clear the table and then feed it line by line through ParseLine, so
 * they share one syntax. Values stay texts in memory; the typed getters convert on each call and
 * the typed setters format before storing. ConfigSystem keeps one such table per name for the
 * whole process and passes loads and saves on to it.
 */
#include "qConfig.h"

#include "platform/qFiles.h"
#include "qFileAccess.h"
#include "qLogger.h"
#include "qNumberText.h"
#include "qText.h"
#include "qVirtualFileSystem.h"

#include <iostream>
#include <stdexcept>

namespace
{
// Of two lines with one key the later wins. "float speed = 2.5 fast" stores "2.5" under "speed",
// whereas "title = My Game" keeps both words.
void ParseLine(std::string_view line, ConfigManager::Values& values)
{
    // The first "=" splits the line, so a value may contain more of them: "a=b=c" gives the key
    // "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    const std::string key = Trim(line.substr(0, equals), kBlanks);
    const std::string value = Trim(line.substr(equals + 1), kBlanks);

    for (const std::string_view typePrefix : {"bool", "float"})
    {
        if (!key.starts_with(typePrefix))
            continue;
        // The entry comes into being even when the value is blank. It is then empty, or keeps what
        // an earlier line stored under the same key.
        std::string& stored = values[Trim(key.substr(typePrefix.size()), kBlanks)];
        if (const std::vector<std::string> words = SplitWords(value); !words.empty())
            stored = words.front();
        return;
    }
    values[key] = value;
}
} // namespace

void ConfigManager::loadConfig(const std::string& path)
{
    clear();
    for (std::string& line : SplitList(ReadDiskFile(path).value_or(""), '\n'))
    {
        // The text is split at line feeds alone, so a file with Windows line ends leaves a
        // carriage return on each line.
        if (line.ends_with('\r'))
            line.pop_back();
        ParseLine(line, m_values);
    }
}

void ConfigManager::loadConfigVFS(const std::string& path)
{
    clear();
    if (const std::unique_ptr<std::istream> stream = g_VFS.OpenFileStream(path))
        loadFromStream(*stream);
    else
        LOG.Debug("Unable to open config from VFS: " + path);
}

void ConfigManager::loadFromStream(std::istream& stream)
{
    clear();
    for (std::string line; std::getline(stream, line);)
        ParseLine(line, m_values);
}

void ConfigManager::saveConfig(const std::string& path) const
{
    // The whole text is built before the file is touched. Lines come out in the table's hash
    // order, not in the order in which they were loaded, and type prefixes dropped on loading are
    // not written back.
    std::string text;
    for (const auto& [key, value] : m_values)
        text += key + " = " + value + '\n';

    if (std::string reason; !ReplaceFile(path, text, &reason))
    {
        LOG.Debug("Unable to open file " + path);
        std::cerr << "[Config] Cannot save " << EscapeControlCharacters(path) << ": " << EscapeControlCharacters(reason)
                  << '\n';
        return;
    }
    for (const auto& [key, value] : m_values)
        LOG.Info("Saving configuration: " + key + " = " + value);
    LOG.Debug("Config saved to" + path);
}

std::string ConfigManager::getConfigValue(const std::string& key) const
{
    if (const auto found = m_values.find(key); found != m_values.end())
        return found->second;
    LOG.Debug("Config key not found: " + key);
    return {};
}

bool ConfigManager::getBool(const std::string& key) const
{
    return getConfigValue(key) == "true";
}

float ConfigManager::getFloat(const std::string& key) const
{
    return ParseFloat(getConfigValue(key));
}

void ConfigManager::setConfigValue(const std::string& key, const std::string& value)
{
    m_values[key] = value;
}

void ConfigManager::setBool(const std::string& key, bool value)
{
    m_values[key] = BoolText(value);
}

void ConfigManager::setFloat(const std::string& key, float value)
{
    m_values[key] = FormatFixed(value);
    LOG.Info("Set " + key + " to " + FormatGeneral(value));
}

ConfigSystem& ConfigSystem::Get()
{
    // Built on the first call; the language makes that initialisation happen once even when
    // threads race for it.
    static ConfigSystem instance;
    return instance;
}

void ConfigSystem::loadConfig(const std::string& name, const std::string& path)
{
    m_configs[name].loadConfig(path);
}

void ConfigSystem::loadConfigFromVFS(const std::string& name, const std::string& path)
{
    // The file is read before `m_configs` is touched, so a failure neither creates the name nor
    // empties a configuration already loaded under it.
    const std::optional<std::string> text = ReadArchiveFile(path);
    if (!text)
    {
        LOG.Debug("VFS: Unable to load config from: " + path);
        return;
    }
    std::istringstream stream(*text);
    m_configs[name].loadFromStream(stream);
}

void ConfigSystem::saveConfig(const std::string& name, const std::string& path) const
{
    if (has(name))
        m_configs.at(name).saveConfig(path);
}

// The reference stays good while other configurations are added, because an unordered_map does not
// move its elements when it grows. `clear` ends its life.
ConfigManager& ConfigSystem::get(const std::string& name)
{
    if (!has(name))
        throw std::out_of_range("invalid unordered_map<K, T> key");
    return m_configs.at(name);
}
