#pragma once
// The worker of the web-client pool: runs each attempt of a request through a fresh WebClient,
// polls it once a frame on the main thread, repeats failed attempts up to the request's retry
// count and hands the last outcome to one handler, or to none after a disconnect.

#include "engine/Routine.h"
#include "sdk/net/HTTPWorker.h"
#include "sdk/storage/CaseMatcher.h"

#include <cstdint>
#include <optional>

namespace Tessera::Network {

class WebClient;

class WebClientWorker final : public HTTPWorker {
public:
    enum class ConnectionState { None = 0, Connect = 1, Error = 2, Disconnect = 3, Finish = 4 };


    void Initialize() override;

    void ProcessDisconnect();
    void ProcessError(WebClient& client);
    void ProcessSuccess(WebClient& client);

protected:
    const std::shared_ptr<ILogger>& WorkerLogger() const override;
    void StartTransfer() override;
    void ResetTransfer() override;

private:
    engine::Routine InternalConnect();
    double Now() const;
    void FailUnhandled(const std::string& message);

    std::int32_t retryCount_ = 0;
    double lastProgressNotifiedTime_ = 0;
    bool handlerCalled_ = false;
    ConnectionState connectionState_ = ConnectionState::None;
    std::optional<CaseMatcher<void, std::int32_t, WebClient*>> routeResponseStatus_;
};

}  // namespace Tessera::Network
