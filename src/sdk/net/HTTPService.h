#pragma once
// The one dispatcher of the SDK's HTTP layer: queues each request in the pool its type selects and
// hands queued requests to idle workers at once and every frame, when it also closes the connections
// left idle for 30 s (by the runtime's real time). Main thread only.

#include "engine/Component.h"
#include "sdk/net/HTTPServiceImpl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tessera::Network {

class HTTPRequest;
class HTTPWorker;
class ServerCertificateValidator;

class HTTPService final : public engine::Component {
public:
    static constexpr const char* ObjectName = "HTTPService";
    static constexpr const char* PoolSizeError =
        "HTTPWorker object was not created because pool size less than equal to 0.";
    /// The error text of a request whose pool has no worker.
    static constexpr const char* NoWorkerError = "No HTTPWorker serves requests of this type.";
    using WorkerFactory = std::function<HTTPWorker&(engine::Object& host)>;

    HTTPService();
    ~HTTPService() override;

    /// The service, made on first use on the current runtime with pools of the configured sizes.
    static HTTPService& Instance();
    /// Destroys the service's object when a service exists; the next use makes a fresh one.
    static void Clean();
    /// Whether a service exists and one of its requests is queued or being served.
    static bool IsTransferring();
    /// Adds the engine-request worker to a pool object; the client registers it at start-up. A
    /// service made without one has no engine-request workers.
    static void SetWwwWorkerFactory(WorkerFactory factory);

    /// A request whose pool has no worker would wait for ever: its error handler gets a
    /// ServiceUnavailable response carrying NoWorkerError at once instead.
    void Request(std::shared_ptr<HTTPRequest> request);
    void Cancel(const std::shared_ptr<HTTPRequest>& request);
    /// Engine-request pool first.
    void CancelAll();

    HTTPServiceImpl& WwwImpl() { return *wwwImpl_; }
    HTTPServiceImpl& WebClientImpl() { return *webClientImpl_; }

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;

private:
    HTTPServiceImpl& Select(const HTTPRequest& request);
    std::vector<engine::Ref<HTTPWorker>> CreateConnectionPool(const std::string& name, int size,
                                                              const WorkerFactory& factory);

    std::optional<HTTPServiceImpl> wwwImpl_;
    std::optional<HTTPServiceImpl> webClientImpl_;
    std::unique_ptr<ServerCertificateValidator> serverCertificateValidator_;
};

}  // namespace Tessera::Network
