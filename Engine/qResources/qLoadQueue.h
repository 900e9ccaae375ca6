#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// Paths that wait to be loaded, and the threads that serve them, oldest first. Safe to call from any thread.
///
/// Declare it after everything that the threads use, so that it is destroyed first.
class LoadQueue
{
public:
    /// Lets the threads finish what is queued, then joins them.
    ~LoadQueue();

    /// Starts `threads` threads, unless they are running. `serve` is to call `WaitForNext` until that gives nothing.
    void Start(const std::function<void()>& serve, int threads = 1);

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
    std::vector<std::thread> m_threads;
};
