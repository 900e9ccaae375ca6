#pragma once

#include "qChangeStamp.h"
#include "qText.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A map from names to a handful of values, in the order they were added. At the sizes that nodes have, walking one
/// array beats hashing, and files come out the same on every save.
///
/// Adding an entry invalidates pointers and references to the others.
///
/// `Revision` tells one state of a map from the states it had before, so that what is worked out from the entries can
/// be kept until they change. It counts every call that can change them, so write through what `operator[]` or `Find`
/// gives at once, not after something else has had the chance to read the map.
template <typename Value>
class NameMap
{
public:
    using Entry = std::pair<std::string, Value>;

    NameMap() = default;
    NameMap(const NameMap& other) = default;
    NameMap(NameMap&& other) noexcept
        : m_entries(std::move(other.m_entries)), m_revision(std::move(other.m_revision)) // Renews both stamps.
    {
        other.m_entries.clear();
    }
    NameMap& operator=(const NameMap& other) = default;
    NameMap& operator=(NameMap&& other) noexcept
    {
        m_entries = std::move(other.m_entries);
        m_revision.Renew();
        other.m_entries.clear();
        other.m_revision.Renew();
        return *this;
    }

    /// Null when there is none.
    const Value* Find(std::string_view name) const
    {
        for (const Entry& entry : m_entries)
            if (SameName(entry.first, name))
                return &entry.second;
        return nullptr;
    }

    Value* Find(std::string_view name)
    {
        m_revision.Renew();
        return const_cast<Value*>(std::as_const(*this).Find(name));
    }

    /// Adds a default value when there is none.
    Value& operator[](std::string_view name)
    {
        Value* value = Find(name);
        return value ? *value : m_entries.emplace_back(name, Value{}).second;
    }

    /// `operator[]` that leaves `Revision`, and so `ChangeStamp::Latest`, as they are: only for a map from whose
    /// entries nothing is worked out, such as what a node computed when it last ran, written on every run.
    Value& Unrevised(std::string_view name)
    {
        const Value* value = std::as_const(*this).Find(name);
        return value ? const_cast<Value&>(*value) : m_entries.emplace_back(name, Value{}).second;
    }

    bool contains(std::string_view name) const { return Find(name) != nullptr; }
    void erase(std::string_view name)
    {
        m_revision.Renew();
        std::erase_if(m_entries, [name](const Entry& entry) { return entry.first == name; });
    }
    void reserve(std::size_t count) { m_entries.reserve(count); }
    void clear()
    {
        m_revision.Renew();
        m_entries.clear();
    }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    /// A `ChangeStamp`: renewed by every change, copy and move.
    std::uint64_t Revision() const { return m_revision.Value(); }

    /// The order of the entries does not count.
    bool operator==(const NameMap& other) const { return std::ranges::is_permutation(m_entries, other.m_entries); }

private:
    std::vector<Entry> m_entries;
    ChangeStamp m_revision;
};
