#pragma once
// The handle of a load running on a worker thread: polled for completion on the main thread.

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <utility>

namespace engine {

/// The loads started and not finished yet, over all threads.
class AsyncLoads {
public:
    /// Blocks until every load started before the call has its value. For tests that step fixed
    /// frames: a load then always ends within the frame that started it, however busy the machine.
    static void WaitForAll();
    static int Running();

    static void Started();
    static void Finished();
};

/// The worker only produces the value; the main thread sees it once IsDone() says so. Copies share
/// the same load. The last handle of a load still running waits for it when destroyed.
template <typename T>
class AsyncLoad {
public:
    AsyncLoad(std::shared_future<T> value, std::shared_ptr<std::future<void>> worker)
        : value_(std::move(value)), worker_(std::move(worker)) {}

    bool IsDone() const { return value_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void Wait() const { value_.wait(); }
    /// The value; waits for it when the load has not finished.
    const T& Get() const { return value_.get(); }

private:
    std::shared_future<T> value_;
    // The worker's own future, whose destruction waits for the thread.
    std::shared_ptr<std::future<void>> worker_;
};

/// Runs work on a thread of its own.
template <typename Work>
auto StartAsyncLoad(Work&& work) {
    using T = decltype(work());
    auto promise = std::make_shared<std::promise<T>>();
    std::shared_future<T> value = promise->get_future().share();
    AsyncLoads::Started();
    // The count drops only once the value is there, so that a load that no longer counts is done.
    auto worker = std::make_shared<std::future<void>>(
        std::async(std::launch::async, [promise, work = std::forward<Work>(work)]() mutable {
            try {
                promise->set_value(work());
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
            AsyncLoads::Finished();
        }));
    return AsyncLoad<T>(std::move(value), std::move(worker));
}

}  // namespace engine
