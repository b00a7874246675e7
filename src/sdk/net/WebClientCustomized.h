#pragma once
// The transfer layer under the web client: each transfer (data download, upload, file download)
// runs on a thread of its own, sends bodies in chunks with progress, decodes gzip and deflate
// answers itself, keeps the body of error answers and reports its end by completion event. A
// connection that ends its transfer cleanly stays open for the next transfer to the same scheme,
// host, port and proxy (KeptAliveConnections).

#include "sdk/net/HeaderTable.h"
#include "sdk/net/ServerCertificateCheck.h"
#include "sdk/net/TransferEvents.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace Tessera::Network {

class WebResponse;

class WebClientCustomized {
public:
    static constexpr std::int32_t DefaultSocketBufferSize = 4096;
    static constexpr const char* AcceptEncoding = "gzip, deflate";

    /// Keeps answers in memory up to Config::MaxResponseBytes; file downloads go to disk unbounded.
    WebClientCustomized();
    /// Detaches the transfer (DetachTransfer).
    virtual ~WebClientCustomized();
    WebClientCustomized(const WebClientCustomized&) = delete;
    WebClientCustomized& operator=(const WebClientCustomized&) = delete;

    /// The process-wide check of server certificates; empty refuses every certificate the TLS layer
    /// faults. Closes the kept-alive connections, which the check before accepted.
    static void SetServerCertificateValidationCallback(ServerCertificateValidationCallback callback);

    /// Upload chunk size in bytes; a value below 1 gives DefaultSocketBufferSize.
    std::int32_t SocketBufferSize() const { return socketBufferSize_; }
    void SetSocketBufferSize(std::int32_t size) { socketBufferSize_ = size < 1 ? DefaultSocketBufferSize : size; }
    /// Sent with the next transfer; Accept-Encoding is always replaced by AcceptEncoding.
    HeaderTable& Headers() { return headers_; }
    /// A proxy URL; empty for the platform's default.
    void SetProxy(std::string proxy) { proxy_ = std::move(proxy); }
    /// Bounds the connection and the wait for the answer's head; a flowing body is bounded only by
    /// the read time-out of 300 s without data.
    void SetTimeout(std::int64_t milliseconds) { timeoutMilliseconds_ = milliseconds; }

    /// Each checks its arguments (ArgumentNullException "address", "fileName"), fails with
    /// InvalidOperationException while a transfer runs, starts the transfer's thread and returns.
    void DownloadDataAsync(const std::string& address);
    /// Refused on the thread for GET, CONNECT, HEAD and TRACE: "Cannot send data when method is: ".
    void UploadDataAsync(const std::string& address, const std::string& method, std::vector<std::uint8_t> data);
    /// The file is created (or truncated) before anything is sent; an error answer's body is written
    /// into it too.
    void DownloadFileAsync(const std::string& address, const std::string& fileName);
    /// Ends the busy state; the transfer stops at once (its wait for the sockets is woken) and
    /// completes as cancelled.
    void CancelAsync();
    bool IsBusy() const { return busy_.load(); }

    /// The head of the last answer below status 400, or nullptr; read it after the completion.
    std::shared_ptr<const WebResponse> LastResponse() const;

protected:
    /// Cancels the running transfer and waits until no event is being raised on this object; no event
    /// reaches it afterwards. A subclass with members the events touch calls it first in its destructor,
    /// before those members are destroyed.
    void DetachTransfer();

    // Called on the transfer's thread; the busy state has ended before a completion is raised.
    virtual void OnDownloadDataCompleted(const DataCompletedEventArgs&) {}
    virtual void OnUploadDataCompleted(const DataCompletedEventArgs&) {}
    virtual void OnDownloadFileCompleted(const FileCompletedEventArgs&) {}
    virtual void OnDownloadProgressChanged(const DownloadProgressChangedEventArgs&) {}
    virtual void OnUploadProgressChanged(const UploadProgressChangedEventArgs&) {}

private:
    struct Transfer;
    struct Exchange;
    struct Attached;
    enum class Kind { Data, Upload, File };

    void Start(Kind kind, const std::string& address, std::string method, std::vector<std::uint8_t> data,
               std::string fileName);
    static void Run(std::shared_ptr<Transfer> transfer);
    static std::vector<std::uint8_t> Perform(Transfer& transfer, std::FILE* file);

    std::int32_t socketBufferSize_ = DefaultSocketBufferSize;
    HeaderTable headers_;
    std::string proxy_;
    std::int64_t timeoutMilliseconds_ = 100000;
    std::int64_t maxResponseBytes_;
    std::atomic<bool> busy_{false};
    std::shared_ptr<Transfer> transfer_;
};

}  // namespace Tessera::Network
