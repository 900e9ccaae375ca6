#pragma once

#include "qChangeStamp.h"
#include "qVariant.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Native functions that the console and the node graphs call by name. `AutoFunctionAny` adds to the registry.
//
// The registry lives in inline functions that are not exported, so every library that includes this has its own.

inline constexpr char kVoidTypeName[] = "void";

struct FunctionRecord
{
    std::string name;
    std::uint64_t paramCount = 0;

    /// Calls the function with one text per argument. Reports its own failures and never throws.
    std::function<VariantValue(const std::vector<std::string>&)> invoker;

    std::string returnType; ///< `kVoidTypeName`, or the name that `typeid` gives.
    std::vector<std::string> paramNames;
    std::vector<std::string> paramTypes; ///< The names that `typeid` gives.
    std::vector<std::string> paramPortTexts;

    bool HasResult() const { return !returnType.empty() && returnType != kVoidTypeName; }
};

namespace detail
{
/// Where the first record of each name is, for the records up to `indexed`.
struct FunctionIndex
{
    std::unordered_map<std::string, std::size_t> firstOfName;
    std::size_t indexed = 0;
};

/// The records and what is worked out from them. Built on first use, so that the records that libraries register
/// while they load find it there whatever the order of their initialisers.
struct FunctionRegistry
{
    std::vector<FunctionRecord> records;
    FunctionIndex index;        ///< Of `records`; started afresh whenever they are put back whole.
    std::uint64_t restores = 0; ///< How often the records have been put back whole.
};

inline FunctionRegistry& TheFunctionRegistry()
{
    static FunctionRegistry registry;
    return registry;
}
} // namespace detail

/// Every record in registration order; a name may occur more than once. Append only, with `RegisterFunction`, or put
/// back whole with `RestoreFunctionRegistry`.
inline std::vector<FunctionRecord>& GetFunctionRegistry()
{
    return detail::TheFunctionRegistry().records;
}

/// Appends a record. It also moves `ChangeStamp::Latest` on, so that what a node found in the registry is looked at
/// again: a record appended without it is seen only once something else has changed.
inline void RegisterFunction(FunctionRecord record)
{
    GetFunctionRegistry().push_back(std::move(record));
    ChangeStamp::Advance();
}

/// The first record of exactly that name, or null. Valid until the next registration. Host thread only.
inline const FunctionRecord* FindFunctionRecord(const std::string& name)
{
    auto& [firstOfName, indexed] = detail::TheFunctionRegistry().index;
    const std::vector<FunctionRecord>& registry = GetFunctionRegistry();
    for (; indexed < registry.size(); ++indexed)
        firstOfName.try_emplace(registry[indexed].name, indexed);

    const auto found = firstOfName.find(name);
    return found == firstOfName.end() ? nullptr : &registry[found->second];
}

/// The first record of exactly that name that has an invoker, or null. Valid until the next registration.
inline const FunctionRecord* FindCallableRecord(const std::string& name)
{
    const FunctionRecord* first = FindFunctionRecord(name);
    if (!first || first->invoker)
        return first;
    const std::vector<FunctionRecord>& registry = GetFunctionRegistry();
    const auto later =
        std::find_if(registry.begin() + (first - registry.data()) + 1, registry.end(),
                     [&](const FunctionRecord& record) { return record.name == name && record.invoker; });
    return later == registry.end() ? nullptr : &*later;
}

/// Replaces every record with `records`, such as a copy of the registry taken earlier. Host thread only.
inline void RestoreFunctionRegistry(std::vector<FunctionRecord> records)
{
    detail::FunctionRegistry& registry = detail::TheFunctionRegistry();
    registry = {.records = std::move(records), .restores = registry.restores + 1};
    ChangeStamp::Advance();
}

/// One state of the registry. Records are only appended or put back whole, so while the state is the same, so is
/// every record and where it lies: what was found in it may be kept.
struct FunctionRegistryState
{
    std::uint64_t restores = 0;
    std::size_t size = 0;

    bool operator==(const FunctionRegistryState&) const = default;
};

inline FunctionRegistryState CurrentFunctionRegistryState()
{
    return {detail::TheFunctionRegistry().restores, GetFunctionRegistry().size()};
}
