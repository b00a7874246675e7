#pragma once
// A worker of the HTTP service: serves one request at a time, from Connect to a single handler call.

#include "engine/Component.h"

#include <memory>
#include <string>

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
    virtual void Connect(std::shared_ptr<HTTPRequest> request) = 0;
    /// Stops a busy worker without a handler call; resets an idle one.
    virtual void Disconnect() = 0;

protected:
    void SetRequest(std::shared_ptr<HTTPRequest> request) { request_ = std::move(request); }

private:
    std::shared_ptr<HTTPRequest> request_;
};

}  // namespace Tessera::Network
