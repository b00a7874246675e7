#pragma once
// Operations of one kind waiting for their back-end, started oldest first, at most one per call.
// Main thread only: contexts are queued by game code and processed once a frame by their service.

#include "sdk/core/IContextExecutor.h"
#include "sdk/core/Logger.h"
#include "sdk/storage/Context.h"

#include <concepts>
#include <deque>
#include <memory>
#include <utility>

namespace Tessera {

template <class T>
    requires std::derived_from<T, Context>
class ContextQueue {
public:
    /// The executor must outlive the queue.
    explicit ContextQueue(IContextExecutor<T>& executor) : executor_(executor) {}

    void Enqueue(std::shared_ptr<T> context) { queue_.push_back(std::move(context)); }
    std::size_t Count() const { return queue_.size(); }

    /// Starts the oldest context when the executor can take it. Exceptions of the executor reach
    /// the caller; a context whose Execute threw has already left the queue.
    void ProcessQueue() {
        if (queue_.empty() || !executor_.CanExecute(*queue_.front())) return;
        std::shared_ptr<T> context = std::move(queue_.front());
        queue_.pop_front();
        Log()->Debug("Execute context: {0}", context->Id());
        executor_.Execute(std::move(context));
    }

private:
    static const std::shared_ptr<ILogger>& Log() {
        static const std::shared_ptr<ILogger> logger = Logger::Get("Tessera.ContextQueue");
        return logger;
    }

    IContextExecutor<T>& executor_;
    std::deque<std::shared_ptr<T>> queue_;
};

}  // namespace Tessera
