/*
 * Carries one request at a time from StartTransfer to its handler. StartTransfer launches the
 * coroutine InternalConnect, which creates a web request for each attempt through WWWCreator and
 * polls it. The polling loop leaves its outcome in state_, and the code after it retries or
 * answers from that. The static helpers turn a web request into an HTTPResponse, and the CanGet
 * ones convert exceptions into false or an empty optional. Initialize must run before the first
 * transfer, because it creates the WWWCreator that InternalConnect dereferences.
 */
#include "sdk/accounts/WWWWorker.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "sdk/core/Logger.h"
#include "sdk/core/StackTrace.h"
#include "sdk/net/Config.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/HTTPResponse.h"

#include <chrono>
#include <exception>

namespace Tessera::Network {

namespace {

// One logger for the static helpers, which have no worker object, and for WorkerLogger; created at
// first use.
const std::shared_ptr<ILogger>& ClassLogger() {
    static const std::shared_ptr<ILogger> logger = Logger::Get<WWWWorker>();
    return logger;
}

bool Readable(const EngineWebRequest& www, const HTTPRequest& request) {
    // The order matters: content is read only once the transfer is done without error. Otherwise
    // each poll of a running transfer could throw and log a stack trace.
    return www.IsDone() && www.Error().empty() && WWWWorker::CanGetWWWResponse(request, www);
}

}  // namespace

HTTPWorker& WWWWorker::AddTo(engine::Object& host) { return host.AddComponent<WWWWorker>(); }

void WWWWorker::Initialize() {
    wwwCreator_.emplace();
    InitConnection();
}

HTTPResponse WWWWorker::CreateResponse(HTTPStatus status, std::string errorText) {
    return HTTPResponse(status, std::move(errorText));
}

HTTPResponse WWWWorker::CreateResponse(HeaderTable headers, std::string errorText) {
    return HTTPResponse(std::move(FillHttpStatus(headers)), std::move(errorText));
}

HTTPResponse WWWWorker::CreateResponse(const HTTPRequest& request, const EngineWebRequest& www) {
    // Headers that cannot be read leave an empty table, and the content still counts. The content
    // reads below are not caught here; an exception reaches InternalConnect, which then answers
    // with an error.
    HTTPResponse response(CanGetWWWResponseHeader(www).value_or(HeaderTable{}));
    switch (request.Type()) {
        case HTTPRequestType::Text: response.SetText(www.Text()); break;
        case HTTPRequestType::Texture: response.SetTexture(www.Texture()); break;
        case HTTPRequestType::AssetBundle: response.SetBundle(www.AssetBundle()); break;
        case HTTPRequestType::Binary:
        case HTTPRequestType::Download: response.SetBytes(www.Bytes()); break;
    }
    return response;
}

// Changes the caller's table in place and returns the same one, so callers can move the result
// out.
HeaderTable& WWWWorker::FillHttpStatus(HeaderTable& headers) {
    if (const auto null = headers.find("NULL"); null != headers.end()) headers[HTTPResponse::StatusKey] = null->second;
    return headers;
}

bool WWWWorker::CanGetWWWResponse(const HTTPRequest& request, const EngineWebRequest& www) {
    try {
        switch (request.Type()) {
            // The value is discarded: the read is made only to see whether it throws.
            case HTTPRequestType::Text: (void)www.Text(); break;
            case HTTPRequestType::Texture: (void)www.Texture(); break;
            case HTTPRequestType::AssetBundle: (void)www.AssetBundle(); break;
            case HTTPRequestType::Binary:
            case HTTPRequestType::Download: (void)www.Bytes(); break;
        }
        return true;
    } catch (const std::exception& e) {
        ClassLogger()->Debug(std::string(e.what()) + "\n" + StackTrace::Capture().ToString());
        return false;
    }
}

std::optional<HeaderTable> WWWWorker::CanGetWWWResponseHeader(const EngineWebRequest& www) {
    try {
        HeaderTable headers = www.ResponseHeaders();
        return std::move(FillHttpStatus(headers));
    } catch (const std::exception& e) {
        ClassLogger()->Debug(std::string(e.what()) + "\n" + StackTrace::Capture().ToString());
        return std::nullopt;
    }
}

const std::shared_ptr<ILogger>& WWWWorker::WorkerLogger() const { return ClassLogger(); }

void WWWWorker::StartTransfer() {
    // The proxy is only warned about; the transfer still runs without it.
    if (!Request()->Proxy().empty()) WorkerLogger()->Warn(ProxyWarning);
    StartRoutine(InternalConnect());
}

void WWWWorker::ResetTransfer() {
    connectStartTime_ = 0;
    retryCount_ = 0;
    lastProgressNotifiedTime_ = 0;
    // Must be cleared for each request, or a failure in the next one would be taken as already
    // answered.
    handlerCalled_ = false;
    state_ = ConnectionState::None;
}

double WWWWorker::Now() const { return GetRuntime().RealtimeSinceStartup(); }

void WWWWorker::Answer(bool success, const HTTPResponse& response) {
    // This copy keeps the request alive while its handler runs.
    const auto request = Request();
    const auto& handler = success ? request->ResponseHandler() : request->ErrorHandler();
    // Set before the call, so that a handler that throws is not followed by a second answer from
    // the failure path of InternalConnect. It is set even when no handler is registered.
    handlerCalled_ = true;
    if (handler) handler(*request, response);
}

bool WWWWorker::Retry(const std::string& warning) {
    // The count covers repeats, not attempts: with RetryCount 2 the calls return true, true,
    // false, which makes three attempts.
    if (retryCount_ >= Request()->RetryCount()) return false;
    WorkerLogger()->Warn(warning);
    ++retryCount_;
    return true;
}

void WWWWorker::FinishAfterError(const EngineWebRequest& www) {
    state_ = ConnectionState::Finish;
    const std::string error = www.Error();
    // Readable headers are preferred because they can carry the server's own status; the fixed
    // statuses below serve only when there are none.
    if (auto headers = CanGetWWWResponseHeader(www)) Answer(false, CreateResponse(std::move(*headers), error));
    else if (error.empty()) Answer(false, CreateResponse(HTTPStatus::RequestTimeout));
    else Answer(false, CreateResponse(HTTPStatus::BadRequest, error));
}

// The outer loop makes one pass per attempt and the inner loop one per poll. Exceptions from the
// transport, the stub provider or a handler end both and are dealt with after the try block.
engine::Routine WWWWorker::InternalConnect() {
    const std::shared_ptr<HTTPRequest> request = Request();
    std::string failure;
    try {
        bool answeredByStub = false;
        if (request->Stub() && Config::StubRequestProviderFunc()) {
            const StubRequestResult stub = Config::StubRequestProviderFunc()(*request);
            // A stub result marked Passed falls through to the real transfer.
            if (!stub.Passed) {
                answeredByStub = true;
                // Waits a frame so that a request without Sync is not answered from inside the
                // call that started it.
                if (!request->Sync()) co_await engine::NextFrame{};
                Answer(stub.IsSuccess, stub.Response ? *stub.Response : HTTPResponse());
            }
        }
        while (!answeredByStub && state_ != ConnectionState::Finish) {
            // Restarted for each attempt, so every retry gets the full time-out.
            connectStartTime_ = Now();
            WorkerLogger()->Debug("Start Request => {0}", request->Uri());
            // Owned by this pass: a retry destroys the old web request before creating the next,
            // while FinishAfterError below can still read it.
            const std::unique_ptr<EngineWebRequest> www = wwwCreator_->Create(*request);
            state_ = ConnectionState::Connect;
            lastProgressNotifiedTime_ = Now();
            while (state_ == ConnectionState::Connect) {
                if (IsOrderdDisconnect()) {
                    state_ = ConnectionState::Disconnect;
                    WorkerLogger()->Warn("Disconnect order was confirmed.");
                    // Finish without Answer: neither branch after the loop applies, so the outer
                    // loop ends and no handler is called.
                    state_ = ConnectionState::Finish;
                    break;
                }
                if (request->Sync()) {
                    // Bounded by the time-out in wall time: a transfer that never ends must not hold
                    // the main thread for ever. A done transfer's content does not change any more.
                    const auto deadline = std::chrono::steady_clock::now() +
                                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(request->Timeout()));
                    // Content that cannot be read after a clean finish counts as a time-out at
                    // once, since waiting longer would not change it. A finished transfer with an
                    // error passes on to the error branch below.
                    if (!www->WaitDone(deadline) || (www->Error().empty() && !CanGetWWWResponse(*request, *www))) {
                        state_ = ConnectionState::Timeout;
                        break;
                    }
                }
                // Tested before the time limit, so a transfer found complete on a late frame still
                // succeeds.
                if (Readable(*www, *request)) {
                    state_ = ConnectionState::Finish;
                    Answer(true, CreateResponse(*request, *www));
                } else if (!www->Error().empty()) {
                    WorkerLogger()->Error("WWW.error: {0}", www->Error());
                    state_ = ConnectionState::Error;
                } else if (Now() - connectStartTime_ > request->Timeout()) {
                    state_ = ConnectionState::Timeout;
                } else {
                    if (Now() - lastProgressNotifiedTime_ > request->ProgressInterval()) {
                        // Reports the mean of both directions: upload 1.0 and download 0.5 give
                        // 0.75.
                        if (request->ProgressHandler())
                            request->ProgressHandler()(*request, (www->UploadProgress() + www->DownloadProgress()) / 2);
                        lastProgressNotifiedTime_ = Now();
                    }
                    co_await engine::NextFrame{};
                }
            }
            if (state_ == ConnectionState::Timeout) {
                if (Retry("Request timeout...Retrying(" + std::to_string(retryCount_) + "/" +
                          std::to_string(request->RetryCount()) + ")"))
                    continue;
                state_ = ConnectionState::Finish;
                Answer(false, CreateResponse(HTTPStatus::RequestTimeout));
            } else if (state_ == ConnectionState::Error) {
                if (Retry(www->Error() + "...Retrying(" + std::to_string(retryCount_) + "/" +
                          std::to_string(request->RetryCount()) + ")"))
                    continue;
                FinishAfterError(*www);
            }
        }
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    if (!failure.empty()) {
        WorkerLogger()->Error(failure);
        // A failure before any handler ran still answers the request, so that its caller never waits for ever.
        if (!handlerCalled_ && !IsOrderdDisconnect() && request->ErrorHandler())
            request->ErrorHandler()(*request, HTTPResponse(HTTPStatus::BadRequest, failure));
    }
    // Reached after success, failure and disconnect alike, as exceptions from the transfer were
    // caught above.
    InitConnection();
}

}  // namespace Tessera::Network
