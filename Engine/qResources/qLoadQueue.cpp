/*
 * Hands paths to the serving threads in the order they were pushed; one mutex guards the paths and
 * the closing flag, and a condition variable wakes the threads that wait.
 */
#include "qLoadQueue.h"

#include <utility>

LoadQueue::~LoadQueue()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    // Joined with the mutex released, since the threads need it to drain the queue.
    for (std::thread& thread : m_threads)
        thread.join();
}

void LoadQueue::Start(const std::function<void()>& serve, int threads)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_threads.empty())
        return;
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back(serve);
}

void LoadQueue::Push(std::string path)
{
    const std::scoped_lock lock(m_mutex);
    m_paths.push_back(std::move(path));
    m_changed.notify_one();
}

std::optional<std::string> LoadQueue::WaitForNext()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closing || !m_paths.empty(); });
    // Tested instead of `m_closing`, so that paths still queued at closing are handed out first.
    if (m_paths.empty())
        return std::nullopt;

    std::string path = std::move(m_paths.front());
    m_paths.pop_front();
    return path;
}

std::deque<std::string> LoadQueue::TakeAll()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_paths, {});
}
