#pragma once
// A thread of the native part: runs posted work in order, as the platform calls listeners.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class NativeThread {
public:
    NativeThread() = default;
    NativeThread(const NativeThread&) = delete;
    NativeThread& operator=(const NativeThread&) = delete;
    /// Runs what is still queued, then ends the thread.
    ~NativeThread();

    /// Any thread. The thread starts with the first work.
    void Post(std::function<void()> work);
    /// Any thread but this one: returns once everything posted before has run.
    void WaitUntilIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;  // a work item is out of the queue and running
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
