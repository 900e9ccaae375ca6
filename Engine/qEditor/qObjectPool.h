#pragma once

#include "qLogger.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <typeinfo>
#include <vector>

/// Hands out objects of one class from chunks that only grow; the slot given back last is reused first.
/// Any thread may call `create` and `destroy`. Each of them, and each growth, is written to the log.
template <typename T>
class ObjectPool
{
public:
    ObjectPool()
    {
        const std::lock_guard lock(m_mutex);
        expand(1);
    }

    /// Objects that are still handed out lose their storage without being destructed.
    ~ObjectPool()
    {
        m_chunks.clear();
        LOG.Info(Title() + ": dynamic chunks freed.", 0);
    }

    /// A default-constructed object, never null. If `T`'s constructor throws, its slot stays free.
    [[nodiscard]] T* create()
    {
        const std::lock_guard lock(m_mutex);
        if (m_freeList.empty())
            expand(std::max(kSmallestGrowth, m_capacity));
        T* object = std::construct_at(m_freeList.back());
        m_freeList.pop_back();
        LOG.Debug("Object created @ " + AddressText(object), 0);
        return object;
    }

    /// Destructs an object that `create` handed out and keeps its slot. Null is ignored.
    void destroy(T* object)
    {
        if (!object)
            return;
        const std::lock_guard lock(m_mutex);
        std::destroy_at(object);
        m_freeList.push_back(object);
        LOG.Debug("Object destroyed @ " + AddressText(object), 0);
    }

private:
    static constexpr std::size_t kSmallestGrowth = 32;
    static constexpr std::align_val_t kAlignment{alignof(T)};

    struct ReleaseBlock
    {
        void operator()(T* block) const { ::operator delete(block, kAlignment); }
    };

    struct Chunk
    {
        std::unique_ptr<T, ReleaseBlock> block;
        std::size_t count;
    };

    /// The caller holds the mutex.
    void expand(std::size_t count)
    {
        count = std::max<std::size_t>(count, 1);
        const std::size_t bytes = count * sizeof(T);
        std::unique_ptr<T, ReleaseBlock> block(static_cast<T*>(::operator new(bytes, kAlignment)));
        T* const slots = block.get();
        m_chunks.push_back({std::move(block), count});
        m_capacity += count;
        for (std::size_t i = 0; i < count; ++i)
            m_freeList.push_back(slots + i);
        LOG.Info(Title() + ": expanded by " + std::to_string(count) + " objects (" + std::to_string(bytes) + " bytes).",
                 0);
    }

    static std::string Title()
    {
        const char* mangled = typeid(T).name();
        const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                          std::free);
        return std::string("ObjectPool<class ") + (name ? name.get() : mangled) + '>';
    }

    static std::string AddressText(const T* object) { return std::to_string(reinterpret_cast<std::uintptr_t>(object)); }

    std::vector<Chunk> m_chunks;
    std::deque<T*> m_freeList; ///< Used as a stack.
    std::mutex m_mutex;
    std::size_t m_capacity = 0;
};
