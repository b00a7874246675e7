#pragma once
// The one dispatcher of the SDK's HTTP layer: queues each request in the pool its type selects and
// hands queued requests to idle workers at once and every frame. Main thread only.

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
    using WorkerFactory = std::function<HTTPWorker&(engine::Object& host)>;

    HTTPService();
    ~HTTPService() override;

    /// The service, made on first use on the current runtime with pools of the configured sizes.
    static HTTPService& Instance();
    /// Destroys the service's object when a service exists; the next use makes a fresh one.
    static void Clean();
    /// Adds the engine-request worker to a pool object. Until one is registered that pool has no
    /// workers, and requests of its types wait in its queue.
    static void SetWwwWorkerFactory(WorkerFactory factory);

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
