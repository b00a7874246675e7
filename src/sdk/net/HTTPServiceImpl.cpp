#include "sdk/net/HTTPServiceImpl.h"

#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPWorker.h"

namespace Tessera::Network {

void HTTPServiceImpl::Cancel(const std::shared_ptr<HTTPRequest>& request) {
    for (const auto& worker : connectionPool_) {
        if (worker && worker->Request() == request) {
            worker->Disconnect();
            return;
        }
    }
}

void HTTPServiceImpl::CancelAll() {
    for (const auto& worker : connectionPool_)
        if (worker) worker->Disconnect();
    requestQueue_.clear();
}

bool HTTPServiceImpl::IsBusy() const {
    if (!requestQueue_.empty()) return true;
    for (const auto& worker : connectionPool_)
        if (worker && worker->IsConnected()) return true;
    return false;
}

void HTTPServiceImpl::ProcessRequestQueue() {
    if (requestQueue_.empty()) return;
    usableConnections_.clear();
    for (const auto& worker : connectionPool_)
        if (worker && !worker->IsConnected()) usableConnections_.push_back(worker.Get());
    const auto snapshot = requestQueue_;
    for (const auto& request : snapshot) {
        if (usableConnections_.empty() || requestQueue_.empty()) break;
        HTTPWorker* worker = usableConnections_.front();
        usableConnections_.pop_front();
        if (worker->IsConnected()) continue;
        // A handler run inside an earlier Connect may have sent, and so taken the queue's head.
        if (requestQueue_.front() != request) break;
        requestQueue_.pop_front();
        worker->Connect(request);
    }
}

}  // namespace Tessera::Network
