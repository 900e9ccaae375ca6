#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

/// Owns one pool of each type for the whole process, so that libraries share it instead of each having its own.
class QCORE_API PooledInstanceRegistry
{
public:
    struct QCORE_API IPool
    {
        virtual ~IPool() = default;
    };

    struct Storage
    {
        std::unordered_map<std::type_index, std::unique_ptr<IPool>> pools;
        std::mutex mutex;
    };

    /// The one `Pool`, which derives from `IPool`. It is made on first use and lives until qCore is unloaded.
    template <typename Pool>
    static Pool& Get()
    {
        Storage& storage = GetInstance();
        const std::lock_guard lock(storage.mutex);
        std::unique_ptr<IPool>& pool = storage.pools[typeid(Pool)];
        if (!pool)
            pool = std::make_unique<Pool>();
        return static_cast<Pool&>(*pool);
    }

private:
    static Storage& GetInstance();
};
