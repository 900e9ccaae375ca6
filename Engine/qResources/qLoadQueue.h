#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

/// Paths that wait to be loaded, and the one thread that serves them. Safe to call from any thread.
///
/// Declare it after everything that the thread uses, so that it is destroyed first.
class LoadQueue
{
public:
    /// Lets the thread finish what is queued, then joins it.
    ~LoadQueue();

    /// Starts the thread, unless it is running. `serve` is to call `WaitForNext` until that gives nothing.
    void Start(std::function<void()> serve);

    void Push(std::string path);

    /// The oldest path; nothing once the queue is both empty and being destroyed.
    std::optional<std::string> WaitForNext();

    /// Empties the queue and returns what was in it.
    std::deque<std::string> TakeAll();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_paths;
    bool m_closing = false;
    std::thread m_thread;
};
