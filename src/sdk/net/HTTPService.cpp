#include "sdk/net/HTTPService.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "sdk/core/Logger.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/KeptAliveConnections.h"
#include "sdk/net/ServerCertificateValidator.h"
#include "sdk/net/WebClientCustomized.h"
#include "sdk/net/WebClientWorker.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace Tessera::Network {

namespace {

HTTPService* instance = nullptr;
std::mutex lockObject;

HTTPService::WorkerFactory& WwwWorkerFactory() {
    static HTTPService::WorkerFactory factory;
    return factory;
}

const std::shared_ptr<ILogger>& ServiceLogger() {
    static const std::shared_ptr<ILogger> logger = Logger::Get<HTTPService>();
    return logger;
}

}  // namespace

HTTPService::HTTPService() = default;
HTTPService::~HTTPService() = default;

HTTPService& HTTPService::Instance() {
    if (instance) return *instance;
    std::lock_guard lock(lockObject);
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("HTTPService needs a running engine");
    engine::Object& object = runtime->CreateObject(ObjectName);
    runtime->DontDestroyOnLoad(object);
    instance = &object.AddComponent<HTTPService>();
    return *instance;
}

void HTTPService::Clean() {
    if (instance) instance->GetRuntime().DestroyImmediate(instance->GetObject());
}

bool HTTPService::IsTransferring() {
    return instance && ((instance->wwwImpl_ && instance->wwwImpl_->IsBusy()) ||
                        (instance->webClientImpl_ && instance->webClientImpl_->IsBusy()));
}

void HTTPService::SetWwwWorkerFactory(WorkerFactory factory) { WwwWorkerFactory() = std::move(factory); }

void HTTPService::SetUp() {
    wwwImpl_.emplace(CreateConnectionPool("WWWWorker", Config::WwwConnectionPoolSize(), WwwWorkerFactory()));
    webClientImpl_.emplace(CreateConnectionPool("WebClientWorker", Config::WebClientConnectionPoolSize(),
                                                [](engine::Object& host) -> HTTPWorker& {
                                                    return host.AddComponent<WebClientWorker>();
                                                }));
    serverCertificateValidator_ = std::make_unique<ServerCertificateValidator>();
    WebClientCustomized::SetServerCertificateValidationCallback(
        [validator = serverCertificateValidator_.get()](const ServerCertificateCheck& check) {
            return validator->Validate(check);
        });
}

std::vector<engine::Ref<HTTPWorker>> HTTPService::CreateConnectionPool(const std::string& name, int size,
                                                                       const WorkerFactory& factory) {
    std::vector<engine::Ref<HTTPWorker>> pool;
    if (size < 1) {
        ServiceLogger()->Error(PoolSizeError);
        return pool;
    }
    if (!factory) return pool;
    for (int i = 0; i < size; ++i) {
        HTTPWorker& worker = factory(GetObject().CreateChild(name));
        worker.Initialize();
        pool.emplace_back(worker);
    }
    return pool;
}

HTTPServiceImpl& HTTPService::Select(const HTTPRequest& request) {
    const auto& types = Config::HTTPRequestTypesUsingWebClient();
    const bool webClient = types && std::find(types->begin(), types->end(), request.Type()) != types->end();
    return webClient ? *webClientImpl_ : *wwwImpl_;
}

void HTTPService::Request(std::shared_ptr<HTTPRequest> request) {
    HTTPServiceImpl& impl = Select(*request);
    if (!impl.HasWorkers()) {
        ServiceLogger()->Error(std::string(NoWorkerError) + " " + request->Uri());
        if (const auto handler = request->ErrorHandler())
            handler(*request, HTTPResponse(HTTPStatus::ServiceUnavailable, NoWorkerError));
        return;
    }
    impl.Request(std::move(request));
    impl.ProcessRequestQueue();
}

void HTTPService::Cancel(const std::shared_ptr<HTTPRequest>& request) { Select(*request).Cancel(request); }

void HTTPService::CancelAll() {
    wwwImpl_->CancelAll();
    webClientImpl_->CancelAll();
}

void HTTPService::Update() {
    wwwImpl_->ProcessRequestQueue();
    webClientImpl_->ProcessRequestQueue();
    KeptAliveConnections::Shared().CloseIdle(GetRuntime().RealtimeSinceStartup());
}

void HTTPService::OnDestroy() {
    if (wwwImpl_ && webClientImpl_) CancelAll();
    WebClientCustomized::SetServerCertificateValidationCallback({});
    if (instance == this) instance = nullptr;
}

}  // namespace Tessera::Network
