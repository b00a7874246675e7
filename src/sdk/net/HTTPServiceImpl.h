#pragma once
// One worker pool of the HTTP service: its workers and the queue of requests waiting for one.

#include "engine/Ref.h"

#include <deque>
#include <memory>
#include <vector>

namespace Tessera::Network {

class HTTPRequest;
class HTTPWorker;

class HTTPServiceImpl {
public:
    explicit HTTPServiceImpl(std::vector<engine::Ref<HTTPWorker>> connectionPool)
        : connectionPool_(std::move(connectionPool)) {}

    void Request(std::shared_ptr<HTTPRequest> request) { requestQueue_.push_back(std::move(request)); }
    /// Disconnects the worker serving this very request; a queued request stays queued.
    void Cancel(const std::shared_ptr<HTTPRequest>& request);
    /// Disconnects every worker, then empties the queue.
    void CancelAll();
    /// Hands queued requests to idle workers in arrival order, at most one per idle worker.
    void ProcessRequestQueue();

    std::size_t QueuedCount() const { return requestQueue_.size(); }
    /// Whether a request waits in the queue or a worker serves one.
    bool IsBusy() const;
    bool HasWorkers() const { return !connectionPool_.empty(); }

private:
    std::vector<engine::Ref<HTTPWorker>> connectionPool_;
    std::deque<std::shared_ptr<HTTPRequest>> requestQueue_;
    std::deque<HTTPWorker*> usableConnections_;
};

}  // namespace Tessera::Network
