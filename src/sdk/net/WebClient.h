#pragma once
// The per-attempt client of the web-client worker: copies the request's headers, builds the body,
// starts the transfer on its own thread, keeps the outcome for the worker's polls and turns it into
// an HTTPResponse at the end.

#include "sdk/net/HTTPResponse.h"
#include "sdk/net/WebClientCustomized.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Tessera::Network {

class HTTPRequest;

class WebClient final : public WebClientCustomized {
public:
    /// Makes a client and starts the request's transfer. Throws std::logic_error
    /// "HTTP method '{0}' was not supported." for a method other than GET, POST, PUT and DELETE
    /// (a Download is always a GET), and the filesystem's error when the download's directory
    /// cannot be made.
    static std::unique_ptr<WebClient> Create(std::shared_ptr<HTTPRequest> request);

    explicit WebClient(std::shared_ptr<HTTPRequest> request);
    /// Cancels a running transfer before the outcome it would store is destroyed.
    ~WebClient() override { DetachTransfer(); }

    void GetData();
    void PostData();
    void PutData();
    void DeleteData();
    /// The raw body when one is set, else the form fields in form encoding (adding the form
    /// Content-Type unless one is set), else nothing.
    std::vector<std::uint8_t> CreateUploadData();

    /// Percentage 0 to 100 of the phase in progress (sending, then receiving).
    std::int32_t RequestProgress() const { return requestProgress_.load(std::memory_order_relaxed); }
    /// The transfer ended with a body, a failure or a written file.
    bool Completed() const;
    /// Blocks until Completed() or the time; returns Completed().
    bool WaitForCompletion(std::chrono::steady_clock::time_point until) const;
    bool HasError() const { return hasError_.load(std::memory_order_acquire); }
    /// Read only once Completed() was seen.
    const std::exception_ptr& Error() const { return error_; }
    const std::optional<std::vector<std::uint8_t>>& Result() const { return result_; }

    /// The response of a completed transfer.
    HTTPResponse GetResponse() const;
    /// The response of a failed transfer; deletes the request's FileName when it exists.
    HTTPResponse GetErrorResponse() const;
    /// The last answer's headers (last value per name) with HTTPResponse::StatusKey added.
    HeaderTable GetResponseHeaders() const;

protected:
    void OnDownloadDataCompleted(const DataCompletedEventArgs& args) override { StoreOutcome(args); }
    void OnUploadDataCompleted(const DataCompletedEventArgs& args) override { StoreOutcome(args); }
    void OnDownloadFileCompleted(const FileCompletedEventArgs& args) override;
    void OnDownloadProgressChanged(const DownloadProgressChangedEventArgs& args) override;
    void OnUploadProgressChanged(const UploadProgressChangedEventArgs& args) override;

private:
    void StoreOutcome(const DataCompletedEventArgs& args);
    void NotifyCompletion();
    void Upload(const char* method);
    HTTPResponse BuildErrorResponse() const;
    /// Bytes or Text by the request's type; other types log that they are not supported.
    void FillBody(HTTPResponse& response, const std::optional<std::vector<std::uint8_t>>& body) const;

    std::shared_ptr<HTTPRequest> request_;
    std::atomic<std::int32_t> requestProgress_{0};
    // Written once by the transfer thread, the value before its flag.
    std::exception_ptr error_;
    std::optional<std::vector<std::uint8_t>> result_;
    std::atomic<bool> hasError_{false};
    std::atomic<bool> hasResult_{false};
    std::atomic<bool> completed_{false};
    mutable std::mutex completionLock_;
    mutable std::condition_variable completion_;
};

}  // namespace Tessera::Network
