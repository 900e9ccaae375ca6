/*
 * Runs queued functions on threads that share one deque under `m_queueMutex`. `enqueue` appends a
 * task and wakes one worker; `workerThread` takes tasks from the front until `StopWorkers` sets
 * `m_stop` and joins the threads.
 */
#include "qThreadPool.h"

ThreadPool::ThreadPool(std::size_t workerCount)
{
    try
    {
        for (std::size_t i = 0; i < workerCount; ++i)
            m_workers.emplace_back(&ThreadPool::workerThread, this);
    }
    catch (...)
    {
        StopWorkers(); // Destroying the threads that did start would end the process.
        throw;
    }
}

ThreadPool::~ThreadPool()
{
    StopWorkers();
}

void ThreadPool::enqueue(std::function<void()> task)
{
    {
        const std::lock_guard lock(m_queueMutex);
        m_tasks.push_back(std::move(task));
    }
    m_condition.notify_one();
}

void ThreadPool::workerThread()
{
    while (true)
    {
        std::unique_lock lock(m_queueMutex);
        m_condition.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
        // Empty after the wait means that `m_stop` is set. While tasks remain, a stopping worker
        // keeps taking them.
        if (m_tasks.empty())
            return;
        const std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        // Released first, so that other workers can go on and the task itself may call `enqueue`.
        lock.unlock();
        task();
    }
}

void ThreadPool::StopWorkers()
{
    {
        const std::lock_guard lock(m_queueMutex);
        m_stop = true;
    }
    m_condition.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}
