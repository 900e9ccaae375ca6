#include "platform/qVideoMemory.h"

#include "platform/qFiles.h"
#include "qFileAccess.h"
#include "qText.h"

#include <charconv>
#include <map>

namespace
{
/// What a graphics driver says about one open descriptor, in lines of the form "key: value [unit]".
struct DriverClient
{
    std::string adapter;
    std::string id;
    std::optional<std::uint64_t> bytes;
};

/// Drivers name the adapter's own memory differently. Some give the same figure under two of these keys.
bool IsVideoMemoryKey(std::string_view key)
{
    return key == "drm-resident-vram:" || key == "drm-resident-vram0:" || key == "drm-resident-local0:" ||
           key == "drm-memory-vram:";
}

std::uint64_t ToBytes(const std::string& amount, const std::string& unit)
{
    std::uint64_t count = 0;
    std::from_chars(amount.data(), amount.data() + amount.size(), count);
    if (unit == "MiB")
        return count << 20;
    return unit == "KiB" ? count << 10 : count;
}

DriverClient ParseClient(const std::string& text)
{
    DriverClient client;
    for (const std::string& line : SplitList(text, '\n'))
    {
        const std::vector<std::string> words = SplitWords(line);
        if (words.size() < 2)
            continue;
        if (words[0] == "drm-pdev:")
            client.adapter = words[1];
        else if (words[0] == "drm-client-id:")
            client.id = words[1];
        else if (IsVideoMemoryKey(words[0]))
            client.bytes = ToBytes(words[1], words.back());
    }
    return client;
}
} // namespace

std::uint64_t ReadVideoMemoryBytes(const std::filesystem::path& fdinfoFolder)
{
    // Duplicated descriptors repeat their client's figure, so each client counts once.
    std::map<std::string, std::map<std::string, std::uint64_t>> clientsByAdapter;
    for (const std::filesystem::path& path : ListFilesRecursively(fdinfoFolder))
    {
        const DriverClient client = ParseClient(ReadDiskFile(path).value_or(""));
        if (client.bytes)
            clientsByAdapter[client.adapter][client.id] = *client.bytes;
    }
    for (const auto& [adapter, clients] : clientsByAdapter)
    {
        std::uint64_t total = 0;
        for (const auto& [id, bytes] : clients)
            total += bytes;
        if (total > 0)
            return total;
    }
    return 0;
}
