#pragma once
// The worker of the engine-request pool: runs each attempt of a request as an engine web request,
// polls it once a frame on the main thread, repeats timed-out and failed attempts up to the
// request's retry count and hands the outcome to one handler, or to none after a disconnect.

#include "engine/Routine.h"
#include "sdk/accounts/WWWCreator.h"
#include "sdk/net/HTTPStatus.h"
#include "sdk/net/HTTPWorker.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tessera::Network {

class HTTPResponse;

class WWWWorker final : public HTTPWorker {
public:
    enum class ConnectionState { None = 0, Connect = 1, Timeout = 2, Error = 3, Disconnect = 4, Finish = 5 };

    static constexpr const char* ProxyWarning =
        "Proxy to the argument of the 'request' object has been set. Can not use the Proxy at www class.";

    /// The engine-request pool's worker factory (HTTPService::SetWwwWorkerFactory).
    static HTTPWorker& AddTo(engine::Object& host);

    void Initialize() override;

    static HTTPResponse CreateResponse(HTTPStatus status, std::string errorText = {});
    static HTTPResponse CreateResponse(HeaderTable headers, std::string errorText);
    static HTTPResponse CreateResponse(const HTTPRequest& request, const EngineWebRequest& www);
    /// An entry "NULL" (where some platforms put the status line) replaces "STATUS".
    static HeaderTable& FillHttpStatus(HeaderTable& headers);
    /// Reads the content of the request's type; a failure is logged at debug level and gives false.
    static bool CanGetWWWResponse(const HTTPRequest& request, const EngineWebRequest& www);
    static std::optional<HeaderTable> CanGetWWWResponseHeader(const EngineWebRequest& www);

protected:
    const std::shared_ptr<ILogger>& WorkerLogger() const override;
    void StartTransfer() override;
    void ResetTransfer() override;

private:
    engine::Routine InternalConnect();
    double Now() const;
    void Answer(bool success, const HTTPResponse& response);
    void FinishAfterError(const EngineWebRequest& www);
    /// True when the request is tried again.
    bool Retry(const std::string& warning);

    std::optional<WWWCreator> wwwCreator_;
    double connectStartTime_ = 0;
    std::int32_t retryCount_ = 0;
    double lastProgressNotifiedTime_ = 0;
    bool handlerCalled_ = false;
    ConnectionState state_ = ConnectionState::None;
};

}  // namespace Tessera::Network
