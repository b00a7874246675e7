#pragma once
// The handle of a load running on a worker thread: polled for completion on the main thread.

#include <chrono>
#include <future>
#include <utility>

namespace engine {

/// The worker only produces the value; the main thread sees it once IsDone() says so. Copies share
/// the same load. The last handle of a load still running waits for it when destroyed.
template <typename T>
class AsyncLoad {
public:
    explicit AsyncLoad(std::shared_future<T> future) : future_(std::move(future)) {}

    bool IsDone() const { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void Wait() const { future_.wait(); }
    /// The value; waits for it when the load has not finished.
    const T& Get() const { return future_.get(); }

private:
    std::shared_future<T> future_;
};

/// Runs work on a thread of its own.
template <typename Work>
auto StartAsyncLoad(Work&& work) {
    using T = decltype(work());
    return AsyncLoad<T>(std::async(std::launch::async, std::forward<Work>(work)).share());
}

}  // namespace engine
