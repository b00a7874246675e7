#pragma once
// A worker of the HTTP service: serves one request at a time, from Connect to a single handler call.

#include "engine/Component.h"

#include <memory>
#include <string>

namespace Tessera {
class ILogger;
}

namespace Tessera::Network {

class HTTPRequest;

class HTTPWorker : public engine::Component {
public:
    static constexpr const char* UnderConnectionError = "This object under connection.";
    static constexpr const char* NullRequestError =
        "The argument 'request' object was null. This request did not performed.";

    /// The request being served, or nullptr when idle.
    const std::shared_ptr<HTTPRequest>& Request() const { return request_; }
    bool IsConnected() const { return request_ != nullptr; }
    /// The served request's URI, or the empty text.
    std::string Url() const;

    /// Once, right after the service made the worker.
    virtual void Initialize() = 0;
    /// Starts serving; a worker calls exactly one of the request's ResponseHandler and ErrorHandler
    /// when the transfer ends, or neither after Disconnect, and then lets go of the request.
    /// A busy worker or a null request is logged and refused. The transfer's first step runs inside this call.
    void Connect(std::shared_ptr<HTTPRequest> request);
    /// Stops a busy worker without a handler call, at its transfer's next step; resets an idle one.
    void Disconnect();

protected:
    /// The logger of the concrete worker.
    virtual const std::shared_ptr<ILogger>& WorkerLogger() const = 0;
    /// Begins the transfer of the request just taken.
    virtual void StartTransfer() = 0;
    /// Clears the concrete worker's per-request state.
    virtual void ResetTransfer() = 0;

    /// Back to idle: lets go of the request and forgets a disconnect order.
    void InitConnection();
    bool IsOrderdDisconnect() const { return isOrderdDisconnect_; }

private:
    std::shared_ptr<HTTPRequest> request_;
    bool isOrderdDisconnect_ = false;
};

}  // namespace Tessera::Network
