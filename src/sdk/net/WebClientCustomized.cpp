#include "sdk/net/WebClientCustomized.h"

#include "sdk/net/Config.h"
#include "sdk/net/ContentDecoder.h"
#include "sdk/net/KeptAliveConnections.h"
#include "sdk/net/TrustStore.h"
#include "sdk/net/UriParts.h"
#include "sdk/net/WebException.h"
#include "sdk/net/WebResponse.h"
#include "sdk/storage/ArgumentNullException.h"
#include "sdk/storage/InvalidOperationException.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace Tessera::Network {

namespace {

using Clock = std::chrono::steady_clock;

constexpr long ReadTimeoutSeconds = 300;
/// The longest wait for the sockets; libcurl shortens it to its own next timer, a cancel wakes it.
constexpr int PollMilliseconds = 1000;
/// Idle connections older than this are not used again (KeptAliveConnections closes them).
constexpr long MaxIdleConnectionSeconds = static_cast<long>(KeptAliveConnections::MaxIdleSeconds);
/// The only schemes transferred, also when a redirect names another.
constexpr const char* Protocols = "http,https";

/// The process's libcurl state: initialised once, and a DNS cache shared by every transfer. Never
/// destroyed, since a cancelled transfer's thread may still run while the process ends.
class CurlGlobal {
public:
    static CurlGlobal& Get() {
        static CurlGlobal* global = new CurlGlobal();
        return *global;
    }
    CURLSH* Share() const { return share_; }

private:
    CurlGlobal() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        share_ = curl_share_init();
        curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &CurlGlobal::Lock);
        curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &CurlGlobal::Unlock);
        curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<CurlGlobal*>(user)->locks_[static_cast<std::size_t>(data) % LockCount].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* user) {
        static_cast<CurlGlobal*>(user)->locks_[static_cast<std::size_t>(data) % LockCount].unlock();
    }

    static constexpr std::size_t LockCount = 16;
    CURLSH* share_ = nullptr;
    std::array<std::mutex, LockCount> locks_;
};

std::mutex& CallbackLock() {
    static std::mutex lock;
    return lock;
}

ServerCertificateValidationCallback& InstalledCallback() {
    static ServerCertificateValidationCallback callback;
    return callback;
}

ServerCertificateValidationCallback CurrentCallback() {
    std::lock_guard lock(CallbackLock());
    return InstalledCallback();
}

/// Thrown inside a transfer once it was cancelled.
struct TransferCancelled {};

WebExceptionStatus StatusOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT: return WebExceptionStatus::ConnectFailure;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return WebExceptionStatus::NameResolutionFailure;
    case CURLE_OPERATION_TIMEDOUT: return WebExceptionStatus::Timeout;
    case CURLE_SEND_ERROR:
    case CURLE_READ_ERROR: return WebExceptionStatus::SendFailure;
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_WRITE_ERROR: return WebExceptionStatus::ReceiveFailure;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return WebExceptionStatus::SecureChannelFailure;
    case CURLE_ABORTED_BY_CALLBACK: return WebExceptionStatus::RequestCanceled;
    default: return WebExceptionStatus::UnknownError;
    }
}

std::string StatusMessage(std::int32_t code, const std::string& description) {
    return "The remote server returned an error: (" + std::to_string(code) + ") " + description + ".";
}

bool IsIpAddress(const std::string& host) {
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

std::vector<std::uint8_t> Der(X509* certificate) {
    const int size = i2d_X509(certificate, nullptr);
    if (size <= 0) return {};
    std::vector<std::uint8_t> der(static_cast<std::size_t>(size));
    unsigned char* out = der.data();
    i2d_X509(certificate, &out);
    return der;
}

}  // namespace

/// The state a transfer's thread shares with its client; the client may go away first.
struct WebClientCustomized::Transfer {
    std::mutex ownerLock;
    WebClientCustomized* owner = nullptr;
    std::atomic<bool> cancelled{false};

    Kind kind = Kind::Data;
    std::string url;
    std::string scheme;
    std::string host;
    /// Where its connection may come from: scheme, host, port and proxy.
    std::string point;
    std::string method;
    std::vector<std::uint8_t> data;
    std::string fileName;
    HeaderTable headers;
    std::string proxy;
    std::int64_t timeoutMilliseconds = 0;
    std::size_t chunkSize = DefaultSocketBufferSize;
    std::int64_t maxResponseBytes = 0;

    std::mutex responseLock;
    std::shared_ptr<const WebResponse> lastResponse;

    /// Calls into the client unless it is gone.
    template <class Call>
    void Raise(Call&& call) {
        std::lock_guard lock(ownerLock);
        if (owner) call(*owner);
    }

    /// Cancels and wakes the transfer's wait for its sockets, so that it notices at once.
    void Cancel() {
        cancelled.store(true);
        std::lock_guard lock(pollLock);
        if (polled) curl_multi_wakeup(polled);
    }

    std::mutex pollLock;
    /// The multi handle the transfer waits on, while it does.
    CURLM* polled = nullptr;
};

/// One exchange with the server, as libcurl's callbacks see it.
struct WebClientCustomized::Exchange {
    Exchange(Transfer& transfer, std::FILE* file, Clock::time_point deadline)
        : transfer(transfer), file(file), deadline(deadline) {}

    Transfer& transfer;
    std::FILE* file;
    Clock::time_point deadline;
    WebResponse head;
    std::atomic<bool> headArrived{false};
    std::unique_ptr<ContentDecoder> decoder;
    std::int64_t length = -1;
    std::int64_t received = 0;
    std::vector<std::uint8_t> body;
    std::vector<std::uint8_t> decoded;
    std::optional<std::string> receiveFailure;
    std::optional<std::string> fileFailure;
    std::size_t uploadOffset = 0;
    /// A byte of the current request went out and no byte of an answer has come back yet.
    bool awaitingAnswer = false;
    /// libcurl was about to send a request again whose answer was lost.
    bool answerLost = false;

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Exchange*>(user);
        const std::string_view line(data, size * count);
        self.awaitingAnswer = false;
        if (line.starts_with("HTTP/")) self.RestartBody();
        if (!self.head.AddHeaderLine(line)) return 0;
        if (self.head.Complete() && self.head.StatusCode() >= 200) self.headArrived.store(true);
        return size * count;
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Exchange*>(user);
        return self.Receive(std::span(reinterpret_cast<const std::uint8_t*>(data), size * count)) ? size * count : 0;
    }

    /// Only the request head's bytes count as sent: the body follows them.
    static int OnDebug(CURL*, curl_infotype type, char*, std::size_t size, void* user) {
        if (type == CURLINFO_HEADER_OUT && size > 0) static_cast<Exchange*>(user)->awaitingAnswer = true;
        return 0;
    }

    /// Called before each request libcurl sends: the first, one after a redirect, and one again on a
    /// fresh connection when the kept-alive one gave no answer. Only a request of which no byte went
    /// out may go again: the server may have acted on one that reached it.
    static int OnPrerequest(void* user, char*, char*, int, int) {
        auto& self = *static_cast<Exchange*>(user);
        if (!self.awaitingAnswer) return CURL_PREREQFUNC_OK;
        self.answerLost = true;
        return CURL_PREREQFUNC_ABORT;
    }

    /// libcurl rewinds the body for a redirect that keeps the method, and for a request sent again on
    /// a fresh connection.
    static int OnSeek(void* user, curl_off_t offset, int origin) {
        auto& self = *static_cast<Exchange*>(user);
        if (origin != SEEK_SET || offset < 0 || static_cast<std::size_t>(offset) > self.transfer.data.size())
            return CURL_SEEKFUNC_CANTSEEK;
        self.uploadOffset = static_cast<std::size_t>(offset);
        return CURL_SEEKFUNC_OK;
    }

    static std::size_t OnSend(char* buffer, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Exchange*>(user);
        if (self.transfer.cancelled.load()) return CURL_READFUNC_ABORT;
        const auto& data = self.transfer.data;
        const std::size_t n = std::min({size * count, self.transfer.chunkSize, data.size() - self.uploadOffset});
        if (n == 0) return 0;
        std::memcpy(buffer, data.data() + self.uploadOffset, n);
        self.uploadOffset += n;
        UploadProgressChangedEventArgs args;
        args.BytesSent = static_cast<std::int64_t>(self.uploadOffset);
        args.TotalBytesToSend = static_cast<std::int64_t>(data.size());
        args.ProgressPercentage = static_cast<std::int32_t>(args.BytesSent * 100 / args.TotalBytesToSend);
        self.transfer.Raise([&](WebClientCustomized& client) { client.OnUploadProgressChanged(args); });
        return n;
    }

    static CURLcode OnSslContext(CURL*, void* context, void* user) {
        auto* ssl = static_cast<SSL_CTX*>(context);
        TrustStore::UseSystemAuthorities(ssl);
        // The connection outlives this exchange once kept alive: no later handshake may call back into it.
        SSL_CTX_set_options(ssl, SSL_OP_NO_RENEGOTIATION);
        SSL_CTX_set_verify(ssl, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_set_cert_verify_callback(ssl, &Exchange::OnVerifyPeer, user);
        return CURLE_OK;
    }

    static int OnVerifyPeer(X509_STORE_CTX* store, void* user) {
        auto& self = *static_cast<Exchange*>(user);
        const std::string& host = self.transfer.host;
        X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(store);
        if (IsIpAddress(host)) X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str());
        else X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
        const bool trusted = X509_verify_cert(store) == 1;

        ServerCertificateCheck check;
        check.host = host;
        check.policyErrors = !trusted;
        check.deadline = self.deadline;
        check.abandoned = &self.transfer.cancelled;
        X509* leaf = X509_STORE_CTX_get0_cert(store);
        if (leaf) check.chain.push_back(Der(leaf));
        if (STACK_OF(X509)* sent = X509_STORE_CTX_get0_untrusted(store)) {
            for (int i = 0; i < sk_X509_num(sent); ++i) {
                X509* certificate = sk_X509_value(sent, i);
                if (!leaf || X509_cmp(certificate, leaf) != 0) check.chain.push_back(Der(certificate));
            }
        }
        bool accepted = false;
        if (const auto callback = CurrentCallback()) {
            try {
                accepted = callback(check);
            } catch (...) {
                accepted = false;
            }
        } else {
            accepted = trusted;
        }
        if (accepted) X509_STORE_CTX_set_error(store, X509_V_OK);
        return accepted ? 1 : 0;
    }

    bool Refuse(std::string failure) {
        receiveFailure = std::move(failure);
        return false;
    }

    std::string TooLarge() const {
        return "The answer is larger than " + std::to_string(transfer.maxResponseBytes) + " bytes.";
    }

    /// A redirect or interim answer is followed by the real one: its body starts afresh.
    void RestartBody() {
        decoder.reset();
        body.clear();
        received = 0;
        if (file) {
            std::fflush(file);
            if (ftruncate(fileno(file), 0) != 0) fileFailure = "Could not truncate the download file.";
            std::rewind(file);
        }
    }

    bool Receive(std::span<const std::uint8_t> data) {
        if (transfer.cancelled.load()) return false;
        if (!decoder) {
            decoder = std::make_unique<ContentDecoder>(
                ContentDecoder::Choose(transfer.method, head.Header("Content-Encoding")));
            length = decoder->DecodedLength(head.ContentLength());
            if (!file && length > transfer.maxResponseBytes) return Refuse(TooLarge());
            if (!file && length > 0) body.reserve(static_cast<std::size_t>(length));
        }
        decoded.clear();
        if (auto fed = decoder->Feed(data, decoded); !fed) return Refuse(fed.Error());
        // A small compressed answer can decode to any size: only a bounded answer is kept in memory.
        if (!file && static_cast<std::int64_t>(body.size() + decoded.size()) > transfer.maxResponseBytes)
            return Refuse(TooLarge());
        if (decoded.empty()) return true;
        received += static_cast<std::int64_t>(decoded.size());
        DownloadProgressChangedEventArgs args;
        args.BytesReceived = received;
        args.TotalBytesToReceive = length;
        args.ProgressPercentage = length > 0 ? static_cast<std::int32_t>(received * 100 / length) : 0;
        transfer.Raise([&](WebClientCustomized& client) { client.OnDownloadProgressChanged(args); });
        if (file) {
            if (std::fwrite(decoded.data(), 1, decoded.size(), file) != decoded.size()) {
                fileFailure = "Could not write the download file.";
                return false;
            }
        } else {
            body.insert(body.end(), decoded.begin(), decoded.end());
        }
        return true;
    }
};

/// The easy handle in its multi handle while the transfer runs, the multi handle open to Cancel's wake.
struct WebClientCustomized::Attached {
    Attached(Transfer& transfer, CURLM* multi, CURL* easy) : transfer(transfer), multi(multi), easy(easy) {
        curl_multi_add_handle(multi, easy);
        std::lock_guard lock(transfer.pollLock);
        transfer.polled = multi;
    }
    ~Attached() {
        {
            std::lock_guard lock(transfer.pollLock);
            transfer.polled = nullptr;
        }
        curl_multi_remove_handle(multi, easy);
    }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;

    Transfer& transfer;
    CURLM* multi;
    CURL* easy;
};

WebClientCustomized::WebClientCustomized() : maxResponseBytes_(Config::MaxResponseBytes()) { CurlGlobal::Get(); }

WebClientCustomized::~WebClientCustomized() { DetachTransfer(); }

void WebClientCustomized::DetachTransfer() {
    if (!transfer_) return;
    transfer_->Cancel();
    // Under the lock that every event is raised under: an event under way ends before this returns.
    std::lock_guard lock(transfer_->ownerLock);
    transfer_->owner = nullptr;
}

void WebClientCustomized::SetServerCertificateValidationCallback(ServerCertificateValidationCallback callback) {
    {
        std::lock_guard lock(CallbackLock());
        InstalledCallback() = std::move(callback);
    }
    // A kept connection was accepted by the check before: the next transfer meets the new one.
    KeptAliveConnections::Shared().CloseAll();
}

void WebClientCustomized::DownloadDataAsync(const std::string& address) { Start(Kind::Data, address, "GET", {}, {}); }

void WebClientCustomized::UploadDataAsync(const std::string& address, const std::string& method,
                                          std::vector<std::uint8_t> data) {
    Start(Kind::Upload, address, method, std::move(data), {});
}

void WebClientCustomized::DownloadFileAsync(const std::string& address, const std::string& fileName) {
    if (fileName.empty()) throw ArgumentNullException("fileName");
    Start(Kind::File, address, "GET", {}, fileName);
}

void WebClientCustomized::Start(Kind kind, const std::string& address, std::string method,
                                std::vector<std::uint8_t> data, std::string fileName) {
    if (address.empty()) throw ArgumentNullException("address");
    const UriParts uri = UriParts::Parse(address);
    if (busy_.exchange(true)) throw InvalidOperationException("WebClient does not support concurrent I/O operations.");
    if (transfer_) {
        std::lock_guard lock(transfer_->ownerLock);
        transfer_->owner = nullptr;
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->owner = this;
    transfer->kind = kind;
    transfer->url = uri.ToString();
    transfer->scheme = uri.Scheme();
    transfer->host = uri.Host();
    transfer->point = uri.Scheme() + "://" + uri.Host() + ":" + uri.Port() + " " + proxy_;
    transfer->method = std::move(method);
    transfer->data = std::move(data);
    transfer->fileName = std::move(fileName);
    transfer->headers = headers_;
    transfer->headers.erase("Accept-Encoding");
    transfer->headers.emplace("Accept-Encoding", AcceptEncoding);
    transfer->proxy = proxy_;
    transfer->timeoutMilliseconds = timeoutMilliseconds_;
    transfer->chunkSize = static_cast<std::size_t>(socketBufferSize_);
    transfer->maxResponseBytes = maxResponseBytes_;
    transfer_ = transfer;
    std::thread(&WebClientCustomized::Run, std::move(transfer)).detach();
}

void WebClientCustomized::CancelAsync() {
    if (!transfer_) return;
    busy_.store(false);
    transfer_->Cancel();
}

std::shared_ptr<const WebResponse> WebClientCustomized::LastResponse() const {
    if (!transfer_) return nullptr;
    std::lock_guard lock(transfer_->responseLock);
    return transfer_->lastResponse;
}

void WebClientCustomized::Run(std::shared_ptr<Transfer> transfer) {
    std::optional<std::vector<std::uint8_t>> result;
    std::exception_ptr error;
    bool cancelled = false;
    std::FILE* file = nullptr;
    try {
        if (transfer->kind == Kind::Upload) {
            const std::string& method = transfer->method;
            if (method.empty() || method == "GET" || method == "CONNECT" || method == "HEAD" || method == "TRACE")
                throw std::runtime_error("Cannot send data when method is: " + method);
        }
        if (transfer->kind == Kind::File) {
            file = std::fopen(transfer->fileName.c_str(), "wb");
            if (!file) throw std::runtime_error("Could not open the download file " + transfer->fileName + ".");
        }
        result = Perform(*transfer, file);
    } catch (const TransferCancelled&) {
        cancelled = true;
    } catch (...) {
        error = std::current_exception();
    }
    if (file) std::fclose(file);
    if (transfer->cancelled.load()) {
        cancelled = true;
        error = nullptr;
    }
    if (cancelled) result.reset();
    // The error moves into the event, so this thread lets go of it under the owner's lock: the owner's
    // last copy then goes after the lock, never while this thread still holds one.
    transfer->Raise([&](WebClientCustomized& client) {
        client.busy_.store(false);
        switch (transfer->kind) {
        case Kind::Data: client.OnDownloadDataCompleted({std::move(result), std::move(error), cancelled}); break;
        case Kind::Upload: client.OnUploadDataCompleted({std::move(result), std::move(error), cancelled}); break;
        case Kind::File: client.OnDownloadFileCompleted({std::move(error), cancelled}); break;
        }
    });
}

std::vector<std::uint8_t> WebClientCustomized::Perform(Transfer& transfer, std::FILE* file) {
    if (transfer.scheme != "http" && transfer.scheme != "https")
        throw WebException("The URI scheme '" + transfer.scheme + "' is not supported.", WebExceptionStatus::UnknownError);
    const std::int64_t timeout = std::max<std::int64_t>(transfer.timeoutMilliseconds, 0);
    Exchange exchange(transfer, file, Clock::now() + std::chrono::milliseconds(timeout));
    std::array<char, CURL_ERROR_SIZE> errorBuffer{};
    curl_slist* headerList = nullptr;
    for (const auto& [name, value] : transfer.headers)
        headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    // libcurl's own defaults are not this client's: no Content-Type unless the caller gave one,
    // and no waiting for "100 Continue".
    if (transfer.headers.find("Content-Type") == transfer.headers.end())
        headerList = curl_slist_append(headerList, "Content-Type:");
    headerList = curl_slist_append(headerList, "Expect:");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(headerList, &curl_slist_free_all);

    // Declared after what the handle's options point to: it resets them when it goes.
    KeptAliveConnections::Lease lease = KeptAliveConnections::Shared().Take(transfer.point);
    if (!lease) throw WebException("An error occurred performing a WebClient request.", WebExceptionStatus::UnknownError);
    CURL* handle = lease.Easy();
    CURLM* multi = lease.Multi();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle, CURLOPT_SHARE, CurlGlobal::Get().Share());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer.data());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 50L);
    curl_easy_setopt(handle, CURLOPT_MAXAGE_CONN, MaxIdleConnectionSeconds);
    // Every new connection meets the server certificate check: no resumed sessions.
    curl_easy_setopt(handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(timeout, 1)));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, ReadTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    // The server's certificate is judged by OnVerifyPeer, host name included.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, &Exchange::OnSslContext);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, &Exchange::OnDebug);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &Exchange::OnPrerequest);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &exchange);
    if (!transfer.proxy.empty()) curl_easy_setopt(handle, CURLOPT_PROXY, transfer.proxy.c_str());
    if (transfer.kind == Kind::Upload) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.data.size()));
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, &Exchange::OnSend);
        curl_easy_setopt(handle, CURLOPT_READDATA, &exchange);
        curl_easy_setopt(handle, CURLOPT_SEEKFUNCTION, &Exchange::OnSeek);
        curl_easy_setopt(handle, CURLOPT_SEEKDATA, &exchange);
        if (transfer.method != "POST") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, transfer.method.c_str());
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }

    CURLcode code = CURLE_OK;
    bool finished = false;
    bool timedOut = false;
    {
        const Attached attached(transfer, multi, handle);
        int running = 1;
        while (running) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            if (!running) break;
            if (transfer.cancelled.load()) break;
            int wait = PollMilliseconds;
            if (!exchange.headArrived.load()) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(exchange.deadline - Clock::now());
                if (left.count() <= 0) {
                    timedOut = true;
                    break;
                }
                wait = static_cast<int>(std::min<std::int64_t>(left.count(), wait));
            }
            curl_multi_poll(multi, nullptr, 0, wait, nullptr);
        }
        int pending = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &pending)) {
            if (message->msg == CURLMSG_DONE) {
                code = message->data.result;
                finished = true;
            }
        }
    }
    if (finished && code == CURLE_OK && !timedOut && !transfer.cancelled.load()) lease.Keep();

    if (transfer.cancelled.load()) throw TransferCancelled{};
    if (exchange.answerLost)
        throw WebException("The connection closed before the answer arrived.", WebExceptionStatus::ReceiveFailure);
    if (timedOut) throw WebException("The operation has timed out.", WebExceptionStatus::Timeout);
    if (!finished) throw WebException("An error occurred performing a WebClient request.", WebExceptionStatus::UnknownError);

    const bool headComplete = exchange.head.Complete() && exchange.head.StatusCode() >= 200;
    const auto head = headComplete ? std::make_shared<const WebResponse>(exchange.head) : nullptr;
    const bool errorStatus = head && head->StatusCode() >= 400;
    if (head && !errorStatus) {
        std::lock_guard lock(transfer.responseLock);
        transfer.lastResponse = head;
    }
    if (exchange.fileFailure) throw std::runtime_error(*exchange.fileFailure);
    std::optional<std::string> readFailure = exchange.receiveFailure;
    if (!readFailure && code == CURLE_OK && exchange.decoder) {
        if (auto finish = exchange.decoder->Finish(); !finish) readFailure = finish.Error();
    }
    if (readFailure) {
        if (errorStatus) throw std::runtime_error(*readFailure);
        throw WebException(*readFailure, WebExceptionStatus::ReceiveFailure);
    }
    if (code != CURLE_OK) {
        const std::string message = errorBuffer[0] ? errorBuffer.data() : curl_easy_strerror(code);
        if (errorStatus) throw std::runtime_error(message);
        throw WebException(message, StatusOf(code));
    }
    if (errorStatus) {
        std::optional<std::vector<std::uint8_t>> errorBody;
        if (!file) errorBody = std::move(exchange.body);
        throw WebException(StatusMessage(head->StatusCode(), head->StatusDescription()), WebExceptionStatus::ProtocolError,
                           head, std::move(errorBody));
    }
    return std::move(exchange.body);
}

}  // namespace Tessera::Network
