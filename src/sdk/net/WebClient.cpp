#include "sdk/net/WebClient.h"

#include "sdk/core/Logger.h"
#include "sdk/net/HTTPRequest.h"
#include "sdk/net/WebException.h"
#include "sdk/net/WebResponse.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <typeinfo>

namespace Tessera::Network {

namespace {

const std::shared_ptr<ILogger>& ClientLogger() {
    static const std::shared_ptr<ILogger> logger = Logger::Get<WebClient>();
    return logger;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::unique_ptr<WebClient> WebClient::Create(std::shared_ptr<HTTPRequest> request) {
    ClientLogger()->Debug("WebClient.Create(HTTPRequest)");
    auto client = std::make_unique<WebClient>(request);
    if (request->Type() == HTTPRequestType::Download) {
        ClientLogger()->Debug("before DownloadFileAsync(" + request->Uri() + ", " + request->FileName() + ")");
        const auto directory = std::filesystem::path(request->FileName()).parent_path();
        if (!directory.empty() && !std::filesystem::exists(directory)) std::filesystem::create_directories(directory);
        client->DownloadFileAsync(request->Uri(), request->FileName());
        ClientLogger()->Debug("after DownloadFileAsync");
        return client;
    }
    switch (request->Method()) {
    case HTTPMethod::Get: client->GetData(); break;
    case HTTPMethod::Post: client->PostData(); break;
    case HTTPMethod::Put: client->PutData(); break;
    case HTTPMethod::Delete: client->DeleteData(); break;
    default:
        throw std::logic_error(std::string("HTTP method '") + HTTPMethodName(request->Method()) + "' was not supported.");
    }
    return client;
}

WebClient::WebClient(std::shared_ptr<HTTPRequest> request) : request_(std::move(request)) {
    for (const auto& [name, value] : request_->GetAllHeaders()) {
        Headers().erase(name);
        Headers().emplace(name, value);
    }
    SetProxy(request_->Proxy());
    SetTimeout(static_cast<std::int64_t>(request_->Timeout() * 1000));
}

void WebClient::GetData() { DownloadDataAsync(request_->Uri()); }
void WebClient::PostData() { Upload("POST"); }
void WebClient::PutData() { Upload("PUT"); }
void WebClient::DeleteData() { Upload("DELETE"); }

void WebClient::Upload(const char* method) { UploadDataAsync(request_->Uri(), method, CreateUploadData()); }

std::vector<std::uint8_t> WebClient::CreateUploadData() {
    if (const auto& raw = request_->GetRawBody()) return *raw;
    std::string text;
    if (!request_->BodyIsEmpty()) {
        text = QueryParameter(request_->GetAllBodies()).ToString();
        if (Headers().find("Content-Type") == Headers().end())
            Headers().emplace("Content-Type", "application/x-www-form-urlencoded");
    }
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool WebClient::Completed() const {
    return completed_.load(std::memory_order_acquire) || hasError_.load(std::memory_order_acquire) ||
           hasResult_.load(std::memory_order_acquire);
}

bool WebClient::WaitForCompletion(std::chrono::steady_clock::time_point until) const {
    std::unique_lock lock(completionLock_);
    return completion_.wait_until(lock, until, [this] { return Completed(); });
}

void WebClient::StoreOutcome(const DataCompletedEventArgs& args) {
    if (args.Error) {
        error_ = args.Error;
        hasError_.store(true, std::memory_order_release);
    }
    if (args.Result) {
        result_ = args.Result;
        hasResult_.store(true, std::memory_order_release);
    }
    NotifyCompletion();
}

void WebClient::OnDownloadFileCompleted(const FileCompletedEventArgs& args) {
    if (args.Error) {
        error_ = args.Error;
        hasError_.store(true, std::memory_order_release);
    }
    completed_.store(true, std::memory_order_release);
    NotifyCompletion();
}

void WebClient::NotifyCompletion() {
    // Under the waiter's lock: a waiter between its check and its wait cannot miss the change.
    std::lock_guard lock(completionLock_);
    completion_.notify_all();
}

void WebClient::OnDownloadProgressChanged(const DownloadProgressChangedEventArgs& args) {
    requestProgress_.store(args.ProgressPercentage, std::memory_order_relaxed);
}

void WebClient::OnUploadProgressChanged(const UploadProgressChangedEventArgs& args) {
    requestProgress_.store(args.ProgressPercentage, std::memory_order_relaxed);
}

HeaderTable WebClient::GetResponseHeaders() const {
    const auto response = LastResponse();
    if (!response) return {};
    HeaderTable table = response->LastValues();
    table.erase(HTTPResponse::StatusKey);
    table.emplace(HTTPResponse::StatusKey, response->StatusLine());
    return table;
}

HTTPResponse WebClient::GetResponse() const {
    HTTPResponse response(GetResponseHeaders());
    // A download's body is in its file.
    if (request_->Type() != HTTPRequestType::Download) FillBody(response, result_);
    return response;
}

HTTPResponse WebClient::GetErrorResponse() const {
    HTTPResponse response = BuildErrorResponse();
    if (const std::string& fileName = request_->FileName(); !fileName.empty()) {
        std::error_code ignored;
        std::filesystem::remove(fileName, ignored);
    }
    return response;
}

HTTPResponse WebClient::BuildErrorResponse() const {
    if (!error_) {
        ClientLogger()->Fatal("HTTP Request Error");
        return HTTPResponse(HTTPStatus::BadRequest);
    }
    const bool heldHead = LastResponse() != nullptr;
    try {
        std::rethrow_exception(error_);
    } catch (const WebException& failure) {
        if (failure.Status() == WebExceptionStatus::Timeout) {
            HTTPResponse response(HTTPStatus::RequestTimeout);
            response.SetException(error_);
            return response;
        }
        if (heldHead) {
            HTTPResponse response(GetResponseHeaders(), failure.what());
            response.SetException(error_);
            return response;
        }
        const auto& head = failure.Response();
        HTTPResponse response(head ? static_cast<HTTPStatus>(head->StatusCode()) : HTTPStatus::BadRequest, failure.what());
        response.SetException(error_);
        if (head) response.SetHeaders(head->LastValues());
        // The transfer layer wrote a download's error body into its file.
        if (request_->Type() != HTTPRequestType::Download) FillBody(response, failure.Result());
        else if (std::filesystem::exists(request_->FileName())) response.SetBytes(ReadFile(request_->FileName()));
        return response;
    } catch (const std::exception& failure) {
        ClientLogger()->Fatal("Exception:{0},{1}", typeid(failure).name(), failure.what());
        if (heldHead) return HTTPResponse(GetResponseHeaders(), failure.what());
        return HTTPResponse(HTTPStatus::BadRequest, failure.what());
    } catch (...) {
        ClientLogger()->Fatal("HTTP Request Error");
        return HTTPResponse(HTTPStatus::BadRequest);
    }
}

void WebClient::FillBody(HTTPResponse& response, const std::optional<std::vector<std::uint8_t>>& body) const {
    switch (request_->Type()) {
    case HTTPRequestType::Binary:
        if (body) response.SetBytes(*body);
        break;
    case HTTPRequestType::Text:
        if (body) response.SetText(std::string(body->begin(), body->end()));
        break;
    default:
        ClientLogger()->Error("request.Type '{0}' was not supported.", HTTPRequestTypeName(request_->Type()));
        break;
    }
}

}  // namespace Tessera::Network
