#include "sdk/net/HTTPWorker.h"

#include "sdk/core/ILogger.h"
#include "sdk/net/HTTPRequest.h"

namespace Tessera::Network {

std::string HTTPWorker::Url() const { return request_ ? request_->Uri() : std::string(); }

void HTTPWorker::Connect(std::shared_ptr<HTTPRequest> request) {
    if (request_) {
        WorkerLogger()->Error(UnderConnectionError);
        return;
    }
    if (!request) {
        WorkerLogger()->Error(NullRequestError);
        InitConnection();
        return;
    }
    request_ = std::move(request);
    StartTransfer();
}

void HTTPWorker::Disconnect() {
    if (request_) isOrderdDisconnect_ = true;
    else InitConnection();
}

void HTTPWorker::InitConnection() {
    request_ = nullptr;
    isOrderdDisconnect_ = false;
    ResetTransfer();
}

}  // namespace Tessera::Network
