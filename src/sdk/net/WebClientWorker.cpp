#include "sdk/net/WebClientWorker.h"

#include "engine/Runtime.h"
#include "sdk/core/Logger.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/WebClient.h"
#include "sdk/storage/CaseAction.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace Tessera::Network {

namespace {

const std::shared_ptr<ILogger>& ClassLogger() {
    static const std::shared_ptr<ILogger> logger = Logger::Get<WebClientWorker>();
    return logger;
}

bool StateIs(std::int32_t state, WebClientWorker::ConnectionState expected) {
    return state == static_cast<std::int32_t>(expected);
}

/// A synchronous request holds the main thread: it sleeps until the transfer ends, waking at least
/// once a frame interval, or once a progress interval when that is longer, to report progress.
void WaitWithoutTheFrame(const WebClient& client, float progressInterval) {
    const double seconds = std::max<double>(progressInterval, 1.0 / engine::Runtime::DefaultFrameRate);
    client.WaitForCompletion(std::chrono::steady_clock::now() +
                             std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(seconds)));
}

}  // namespace

void WebClientWorker::Initialize() {
    routeResponseStatus_ =
        CaseAction::When<std::int32_t, WebClient*>(
            [](std::int32_t state, WebClient*) { return StateIs(state, ConnectionState::Disconnect); },
            [this] { ProcessDisconnect(); })
            .When([](std::int32_t state, WebClient*) { return StateIs(state, ConnectionState::Error); },
                  [this](std::int32_t, WebClient* client) { ProcessError(*client); })
            .Default([this](std::int32_t, WebClient* client) { ProcessSuccess(*client); });
    InitConnection();
}

void WebClientWorker::ProcessDisconnect() { WorkerLogger()->Warn("Disconnect order was confirmed."); }

void WebClientWorker::ProcessError(WebClient& client) {
    const auto request = Request();
    if (!request->ErrorHandler()) return;
    const HTTPResponse response = client.GetErrorResponse();
    handlerCalled_ = true;
    request->ErrorHandler()(*request, response);
}

void WebClientWorker::ProcessSuccess(WebClient& client) {
    const auto request = Request();
    if (!request->ResponseHandler()) return;
    const HTTPResponse response = client.GetResponse();
    handlerCalled_ = true;
    request->ResponseHandler()(*request, response);
}

const std::shared_ptr<ILogger>& WebClientWorker::WorkerLogger() const { return ClassLogger(); }

void WebClientWorker::StartTransfer() { StartRoutine(InternalConnect()); }

void WebClientWorker::ResetTransfer() {
    connectionState_ = ConnectionState::None;
    retryCount_ = 0;
    lastProgressNotifiedTime_ = 0;
    handlerCalled_ = false;
}

double WebClientWorker::Now() const { return GetRuntime().RealtimeSinceStartup(); }

void WebClientWorker::FailUnhandled(const std::string& message) {
    WorkerLogger()->Error(message);
    const auto request = Request();
    // A failure before any handler ran still answers the request, so that its caller never waits for ever.
    if (request && !handlerCalled_ && !IsOrderdDisconnect() && request->ErrorHandler())
        request->ErrorHandler()(*request, HTTPResponse(HTTPStatus::BadRequest, message));
}

engine::Routine WebClientWorker::InternalConnect() {
    const std::shared_ptr<HTTPRequest> request = Request();
    std::string failure;
    try {
        bool answeredByStub = false;
        if (request->Stub() && Config::StubRequestProviderFunc()) {
            const StubRequestResult stub = Config::StubRequestProviderFunc()(*request);
            if (!stub.Passed) {
                answeredByStub = true;
                if (!request->Sync()) co_await engine::NextFrame{};
                const HTTPResponse response = stub.Response ? *stub.Response : HTTPResponse();
                handlerCalled_ = true;
                if (!stub.IsSuccess && request->ErrorHandler()) request->ErrorHandler()(*request, response);
                if (stub.IsSuccess && request->ResponseHandler()) request->ResponseHandler()(*request, response);
            }
        }
        connectionState_ = ConnectionState::None;
        while (!answeredByStub && connectionState_ != ConnectionState::Finish) {
            WorkerLogger()->Debug("Start Request => {0}", request->Uri());
            connectionState_ = ConnectionState::Connect;
            lastProgressNotifiedTime_ = Now();
            std::unique_ptr<WebClient> client = WebClient::Create(request);
            for (;;) {
                if (IsOrderdDisconnect()) {
                    client->CancelAsync();
                    connectionState_ = ConnectionState::Disconnect;
                    break;
                }
                if (client->Completed()) {
                    if (client->HasError()) connectionState_ = ConnectionState::Error;
                    break;
                }
                if (Now() - lastProgressNotifiedTime_ > request->ProgressInterval()) {
                    if (request->ProgressHandler())
                        request->ProgressHandler()(*request, static_cast<float>(client->RequestProgress()) * 0.01f);
                    lastProgressNotifiedTime_ = Now();
                }
                if (request->Sync()) WaitWithoutTheFrame(*client, request->ProgressInterval());
                else co_await engine::NextFrame{};
            }
            if (connectionState_ == ConnectionState::Error && retryCount_ < request->RetryCount()) {
                WorkerLogger()->Warn("Request Retrying({0}/{1})", retryCount_, request->RetryCount());
                ++retryCount_;
                continue;
            }
            routeResponseStatus_->Apply(static_cast<std::int32_t>(connectionState_), client.get());
            connectionState_ = ConnectionState::Finish;
        }
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (!failure.empty()) FailUnhandled(failure);
    InitConnection();
}

}  // namespace Tessera::Network
