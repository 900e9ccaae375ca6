#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A fixed number of workers that start tasks in the order queued.
class QCORE_API ThreadPool
{
public:
    /// Throws `std::system_error` when a thread cannot be started.
    explicit ThreadPool(std::size_t workerCount);

    /// Waits until the workers have run every queued task.
    ~ThreadPool();

    /// Any thread may call this. A task that throws ends the process.
    void enqueue(std::function<void()> task);

private:
    void workerThread();
    void StopWorkers();

    std::vector<std::thread> m_workers;
    std::deque<std::function<void()>> m_tasks;
    std::mutex m_queueMutex;
    std::condition_variable m_condition;
    bool m_stop = false;
};
